// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessorToLeave.h"

#include <sched.h>

ProcessorToLeave::ProcessorToLeave() : processor_(sched_getcpu()) {}

void ProcessorToLeave::leave() const {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (processor_ < 0 || processor_ >= CPU_SETSIZE ||
        sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(processor_, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    cpu_set_t others = allowed;
    CPU_CLR(processor_, &others);
    // The kernel moves a running thread off a processor it may no longer use before the call
    // returns.
    if (sched_setaffinity(0, sizeof others, &others) == 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}
