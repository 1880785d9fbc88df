// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// mirelo-words: builds, prints and checks the word file WordData.dat.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "WordListTool.h"

// Turns the command line into one call to the import, export or check function and passes its
// result on as the exit code. A command matches only with its exact number of arguments, so
// "import a.tsv" without a target falls through to the usage text on stderr and exit code 2.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);

    // value(0) gives an empty string when there are no arguments, where args[0] would be out of
    // range.
    const QString command = args.value(0);
    if (command == QLatin1String("import") && args.size() == 3)
        return importWordListFile(args[1], args[2], err);
    if (command == QLatin1String("export") && args.size() == 2)
        return exportWordListFile(args[1], out, err);
    if (command == QLatin1String("check") && args.size() == 2)
        return checkWordListFile(args[1], out, err);
    if ((command == QLatin1String("--help") || command == QLatin1String("-h")) &&
        args.size() == 1) {
        out.write(wordToolUsage().toUtf8());
        return 0;
    }
    err.write(wordToolUsage().toUtf8());
    return kUsageExitCode;
}
