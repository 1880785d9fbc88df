#include "GermanOrder.h"

#include <algorithm>

int germanSortKey(char c) {
    const auto u = static_cast<unsigned char>(c);
    auto letterKey = [](int base, int umlaut) { return (base - 'A') * 2 + umlaut; };
    if (u >= 'A' && u <= 'Z')
        return letterKey(u, 0);
    if (u >= 'a' && u <= 'z')
        return letterKey(u - 'a' + 'A', 0);
    switch (u) {
    case 0xC4:
    case 0xE4:
        return letterKey('A', 1);
    case 0xD6:
    case 0xF6:
        return letterKey('O', 1);
    case 0xDC:
    case 0xFC:
        return letterKey('U', 1);
    case 0xDF:
        return letterKey('S', 1); // ß right after s
    default:
        return 64 + u; // after every letter, by code
    }
}

bool germanLess(const QByteArray& a, const QByteArray& b) {
    const auto n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ka = germanSortKey(a[i]);
        const int kb = germanSortKey(b[i]);
        if (ka != kb)
            return ka < kb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}
