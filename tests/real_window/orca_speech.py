# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Orca, the screen reader, run for a test: started with a home of its own and a debug log,
whose "SPEECH OUTPUT" lines are what a player hears, each with the time Orca spoke it."""

import datetime
import os
import re
import shutil
import subprocess
import time

from screen import Failure, wait_for

# One spoken text: the time stamp Orca's log gives it, the text in quotes, then the voice
# (a name, a set of properties). A text of several lines goes on in lines indented under the
# time stamp.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? *(?:\{|$)",
                    re.M | re.S)
CONTINUED = re.compile(r"\n {18}")

# Orca as its own command starts it, with the debug log its --debug option writes, but written
# line by line: Orca's own log file is block-buffered, and would hold back what it just said.
ORCA_WITH_LOG = """
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Heard:
    """One utterance: when Orca spoke it (seconds of the epoch) and its text."""

    def __init__(self, when, text):
        self.when, self.text = when, text

    def __repr__(self):
        return "%s %r" % (datetime.datetime.fromtimestamp(self.when).strftime("%H:%M:%S.%f"),
                          self.text)


def epoch_of(stamp, near):
    """The time of the day the log gives, on the day that puts it nearest to near."""
    clock = datetime.datetime.strptime(stamp, "%H:%M:%S.%f").time()
    today = datetime.datetime.fromtimestamp(near).date()
    candidates = [datetime.datetime.combine(today + datetime.timedelta(days=d), clock).timestamp()
                  for d in (-1, 0, 1)]
    return min(candidates, key=lambda t: abs(t - near))


class Orca:
    """Starts Orca in the given home (see orca.sh) and reads what it said."""

    def __init__(self, home):
        self.home = home
        self.log_path = os.path.join(home, "orca-debug.log")
        self.process = None

    def start(self):
        env = dict(os.environ, HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
                   GSETTINGS_BACKEND="memory", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.output = open(os.path.join(self.home, "orca-output.log"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA_WITH_LOG, self.log_path,
             "--user-prefs", os.path.join(self.home, "orca")],
            env=env, stdout=self.output, stderr=subprocess.STDOUT)
        wait_for("Orca to start listening", self.listening, timeout=30)

    def listening(self):
        if self.process.poll() is not None:
            raise Failure("Orca ended as it started, with exit code %d: %s"
                          % (self.process.returncode, self.tail()))
        return "ORCA: Starting registry" in self.log()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process:
            self.output.close()

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def tail(self, lines=30):
        return "\n".join(self.log().splitlines()[-lines:])

    def heard(self):
        """Everything Orca said so far, in order."""
        now = time.time()
        return [Heard(epoch_of(stamp, now), CONTINUED.sub("\n", text))
                for stamp, text in SPOKEN.findall(self.log())]

    def keep_log(self, folder):
        os.makedirs(folder, exist_ok=True)
        for name in ("orca-debug.log", "orca-output.log"):
            path = os.path.join(self.home, name)
            if os.path.exists(path):
                shutil.copy(path, folder)
