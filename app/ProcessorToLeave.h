// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The processor a thread runs on as it starts another, for the new thread to leave. Linux
// often starts a thread on its maker's processor, where the two take turns until the
// scheduler moves one of them: a helper thread made to work beside the starting program
// would first slow it down. Made by the maker, handed to the new thread, which calls leave()
// first.
class ProcessorToLeave {
  public:
    ProcessorToLeave();

    // Moves the calling thread to another of the processors it may use, then lets it use them
    // all again; the scheduler keeps it where it is. Does nothing where it may use only the
    // one, or where the processor is not known.
    void leave() const;

    int processor() const { return processor_; }

  private:
    int processor_;
};
