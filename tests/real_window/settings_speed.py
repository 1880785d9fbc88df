# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon Orca speaks in the settings window: the first field after Return, and each
field Tab reaches, on the word list in $MIRELO_BENCH_WORDS (a WordData.dat). Prints one
figure line per step; run by bench/orca_settings.sh.

Usage: /usr/bin/python3 settings_speed.py <app folder> <word list TSV> <mirelo-words>
                                          <folder for screenshots>
"""

import os
import shutil
import sys

from listener import Listener
from play import run_steps


def entries(path):
    """The words in a WordData.dat: records of 42 bytes, a word's length byte first."""
    with open(path, "rb") as f:
        data = f.read()
    return sum(1 for i in range(0, len(data), 42) if data[i])


class SpeedListener(Listener):
    def settings_timing(self):
        words = os.environ["MIRELO_BENCH_WORDS"]
        count = entries(words)
        label = os.environ.get("MIRELO_BENCH_LABEL", "%d words" % count)
        since, sent = self.open_settings()
        heard = self.hear("Wort suchen", since, timeout=60)
        print("settings_first_field_spoken (%s): %.0f ms" % (label, 1000 * (heard.when - sent)))
        for expected in ["Wortliste (%d Einträge)" % count, "Hinweis", "Löschen", "Speichern"]:
            since, sent = self.press("Tab")
            heard = self.hear(expected, since, timeout=60)
            print("settings_tab_spoken (%s) %s: %.0f ms"
                  % (label, expected.split(" ")[0], 1000 * (heard.when - sent)))


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    shutil.copy(os.environ["MIRELO_BENCH_WORDS"], os.path.join(app_dir, "WordData.dat"))
    listener = SpeedListener(app_dir, words_tsv, words_tool)
    return run_steps(listener, [listener.start, listener.settings_timing], shots,
                     "settings window timed")


if __name__ == "__main__":
    sys.exit(main())
