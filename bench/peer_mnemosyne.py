#!/usr/bin/python3
# A peer for the main-road benchmark: Mnemosyne (Debian package `mnemosyne`),
# another desktop drill program, driven through its own Python API on
# collections of its own. scripts/bench.sh runs it, when it is installed, in
# the same run as bench_mainroad and hands its figures over as a column.
#
#   peer_mnemosyne.py make N DIR      makes DIR/default.db: N cards, one tag per 1,000 ("Chapter i")
#   peer_mnemosyne.py time LABEL DIR [--reps N]
#
# `time` prints one line per step, "peer|STEP|LABEL|WALL_MS|CPU_MS" (medians),
# named as bench_mainroad names its rows:
#   1  opening the collection up to its counts (its main window's status bar)
#   2  the cards of one tag of 1,000: the tag looked up, its cards' rows read
#   5  the counts of the whole collection (scheduled, not memorised, active)
#      and of one tag
#   9  a card added, edited and deleted through its controller, each saved
import os
import random
import statistics
import sys
import time
import warnings

warnings.filterwarnings("ignore")
os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from mnemosyne.script import Mnemosyne  # noqa: E402

WORDS = ("glacier river mountain valley ocean desert forest island canyon plateau volcano delta "
         "lagoon estuary tundra prairie marsh reef basin ridge summit harbour strait cape").split()


def sentence(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n))


def make(count, folder):
    rng = random.Random(1)
    os.makedirs(folder, exist_ok=True)
    m = Mnemosyne(folder)
    m.config()["max_backups"] = 0  # a benchmark's collection: no copy of it at every closing
    card_type = m.card_type_with_id("1")
    controller = m.controller()
    started = time.perf_counter()
    for i in range(count):
        # About a third answered (graded), the rest not yet learnt.
        grade = rng.choice((2, 3, 4, 5)) if rng.random() < 0.3 else -1
        controller.create_new_cards(
            {"f": "%d. %s?" % (i + 1, sentence(rng, 12)), "b": sentence(rng, 4)}, card_type, grade=grade,
            tag_names=["Chapter %d" % (i // 1000 + 1)], check_for_duplicates=False, save=False)
        if (i + 1) % 10000 == 0:
            m.database().save()
    m.database().save()
    m.finalise()
    print("made %s: %d cards, %d tags (%.0f s)" % (folder, count, (count + 999) // 1000,
                                                 time.perf_counter() - started), file=sys.stderr)


class Watch:
    def __enter__(self):
        self.wall = time.perf_counter()
        self.cpu = time.thread_time()
        return self

    def __exit__(self, *args):
        self.wall = (time.perf_counter() - self.wall) * 1000
        self.cpu = (time.thread_time() - self.cpu) * 1000


def run(label, folder, reps):
    rows = {}

    def note(step, watch):
        rows.setdefault(step, []).append((watch.wall, watch.cpu))

    tags = None
    m = None
    for r in range(reps):
        if m is not None:
            m.finalise()
        with Watch() as w:
            m = Mnemosyne(folder)
            m.review_controller().reload_counters()
            m.review_controller().counters()
        note("1 start-up to contents with statistics", w)
        m.config()["max_backups"] = 0
    db = m.database()
    if tags is None:
        tags = sorted(t.name for t in db.tags() if t.name.startswith("Chapter "))

    for r in range(reps):
        name = tags[(r * 37 + 5) % len(tags)]
        with Watch() as w:
            tag = db.get_or_create_tag_with_name(name)
            cards = db.con.execute(
                "select cards._id, cards.question, cards.answer, cards.tags from cards join tags_for_card "
                "on tags_for_card._card_id = cards._id where tags_for_card._tag_id = ?", (tag._id,)).fetchall()
        if len(cards) != 1000:
            print("peer: tag %s has %d cards" % (name, len(cards)), file=sys.stderr)
        note("2 a chapter of 1,000 found, its 1,000 rows read", w)

    for r in range(reps):
        with Watch() as w:
            m.review_controller().reload_counters()
            m.review_controller().counters()
        note('5 statistics of "All"', w)
        tag = db.get_or_create_tag_with_name(tags[r % len(tags)])
        with Watch() as w:
            db.card_count_for_tags([tag], False)
            for grade in (-1, 0, 1, 2, 3, 4, 5):
                db.card_count_for_grade_and_tag(grade, tag, False)
        note("5 statistics of a chapter", w)

    card_type = m.card_type_with_id("1")
    controller = m.controller()
    for r in range(reps):
        tag_name = tags[r % len(tags)]
        with Watch() as w:
            card = controller.create_new_cards({"f": "A card of the benchmark, number %d?" % r, "b": "an answer"},
                                               card_type, grade=-1, tag_names=[tag_name],
                                               check_for_duplicates=False, save=True)[0]
        note("9 Save of a new question", w)
        with Watch() as w:
            controller.edit_card_and_sisters(card, {"f": card.fact["f"], "b": "changed"}, card_type, [tag_name], {})
        note("9 Update of a question", w)
        with Watch() as w:
            controller.delete_facts_and_their_cards([card.fact], progress_bar=False)
        note("9 Delete of a question", w)
    m.finalise()

    for step, samples in rows.items():
        print("peer|%s|%s|%.2f|%.2f" % (step, label, statistics.median(s[0] for s in samples),
                                        statistics.median(s[1] for s in samples)))


def main(argv):
    if len(argv) == 4 and argv[1] == "make":
        make(int(argv[2]), argv[3])
    elif len(argv) in (4, 6) and argv[1] == "time":
        reps = int(argv[5]) if len(argv) == 6 and argv[4] == "--reps" else 5
        run(argv[2], argv[3], reps)
    else:
        print(__doc__ if __doc__ else "usage: peer_mnemosyne.py make N DIR | time LABEL DIR [--reps N]",
              file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
