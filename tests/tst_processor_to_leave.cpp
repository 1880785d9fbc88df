// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A helper thread leaves the processor of the thread that made it, where it may, and may use
// all its processors again afterwards.
#include <QTest>
#include <algorithm>
#include <sched.h>
#include <thread>
#include <vector>

#include "ProcessorToLeave.h"

namespace {

using Processors = std::vector<int>;

cpu_set_t setOf(const Processors& processors) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int processor : processors)
        CPU_SET(processor, &set);
    return set;
}

Processors processorsIn(const cpu_set_t& set) {
    Processors processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &set))
            processors.push_back(processor);
    return processors;
}

bool allowOnly(const Processors& processors) {
    const cpu_set_t set = setOf(processors);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

Processors allowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return processorsIn(set);
}

// Where a thread ran and what it might use after leaving the maker's processor.
struct AfterLeaving {
    int processor = -1;
    Processors allowed;
};

} // namespace

class ProcessorToLeaveTest : public QObject {
    Q_OBJECT

  private:
    Processors processors_;

  private slots:
    void initTestCase() {
        processors_ = allowedProcessors();
        QVERIFY(!processors_.empty());
    }

    void cleanup() { QVERIFY(allowOnly(processors_)); }

    void aHelperThreadLeavesItsMakersProcessor_data() {
        // Processors by index among the allowed ones.
        QTest::addColumn<int>("forMaker");
        QTest::addColumn<Processors>("forHelper");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("another one free") << 0 << Processors{0, 1} << true;
        QTest::newRow("another one free, the maker on the second") << 1 << Processors{0, 1} << true;
        QTest::newRow("only the maker's") << 0 << Processors{0} << false;
        QTest::newRow("only another") << 0 << Processors{1} << false;
    }

    void aHelperThreadLeavesItsMakersProcessor() {
        QFETCH(int, forMaker);
        QFETCH(Processors, forHelper);
        QFETCH(bool, leaves);
        if (static_cast<size_t>(forMaker) >= processors_.size())
            QSKIP("this machine lets the test use too few processors");
        Processors helperProcessors;
        for (const int index : forHelper) {
            if (static_cast<size_t>(index) >= processors_.size())
                QSKIP("this machine lets the test use too few processors");
            helperProcessors.push_back(processors_[static_cast<size_t>(index)]);
        }
        const int makers = processors_[static_cast<size_t>(forMaker)];
        QVERIFY(allowOnly({makers})); // moves the maker there
        QCOMPARE(sched_getcpu(), makers);
        const ProcessorToLeave maker;
        QCOMPARE(maker.processor(), makers);

        // The helper inherits what its maker may use when it is made.
        QVERIFY(allowOnly(helperProcessors));
        AfterLeaving after;
        std::thread helper([&after, maker] {
            maker.leave();
            after.processor = sched_getcpu();
            after.allowed = allowedProcessors();
        });
        helper.join();

        QCOMPARE(after.allowed, helperProcessors);
        if (leaves)
            QVERIFY(after.processor != makers);
        QVERIFY(std::find(helperProcessors.begin(), helperProcessors.end(), after.processor) !=
                helperProcessors.end());
    }
};

QTEST_GUILESS_MAIN(ProcessorToLeaveTest)
#include "tst_processor_to_leave.moc"
