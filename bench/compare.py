"""Runs Save, Restore and their peers in turn on the same data, checks every result, and prints medians and ratios."""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

import legacy
import programs
import workloads

WINDOW_SECONDS = 0.1  # what opening a window costs; taken off our own times for the ratios

# The largest share of the fastest peer's time that Save and Restore may take.
TARGETS = {workloads.database: (0.6, 0.8), workloads.documents: (0.9, 1.0), workloads.scans: (1.0, 1.0)}


def finish(process):
    """Waits for a process that must succeed; gives its peak memory in MB."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode:
        raise SystemExit(f"{process.args} ended with {process.returncode}")
    return usage.ru_maxrss / 1024


class Room:
    """A throw-away folder that holds one workload as `data`, and whatever a run makes as `out`."""

    def __init__(self, parent, fill):
        self.folder = parent / "work"
        self.out = self.folder / "out"
        shutil.rmtree(self.folder, ignore_errors=True)
        (self.folder / "data").mkdir(parents=True)
        fill(self.folder / "data")

    def shell(self, command):
        return subprocess.Popen(command, shell=True, cwd=self.folder, stdout=subprocess.DEVNULL)

    def save(self, archive="out/a.zip"):
        return programs.save("data/*.*", archive, self.folder)

    def restore(self, archive="peer.zip"):
        return programs.restore(archive, "out", self.folder)

    def time(self, start, prepare=None):
        shutil.rmtree(self.out, ignore_errors=True)
        self.out.mkdir()
        if prepare:
            prepare(self.out)
        os.sync()  # so that nobody pays for the writes of the run before
        begin = time.perf_counter()
        finish(start())
        return time.perf_counter() - begin

    def race(self, runners, rounds, check, prepare=None):
        """Gives each runner's median. A runner is a shell command, or one of our own methods; a check is a shell
        command, or a function of the runner's name. `prepare` fills the empty `out` before each run."""
        times = {name: [] for name in runners}
        for round_number in range(rounds):
            for name, runner in runners.items():
                times[name].append(self.time(runner if callable(runner) else lambda: self.shell(runner), prepare))
                if round_number == 0 and check:
                    check(name) if callable(check) else finish(self.shell(check))
        return {name: statistics.median(seconds) for name, seconds in times.items()}


SAME_FILES = "diff -r data out/data"
SOUND_ARCHIVE = f"unzip -q out/a.zip -d out && {SAME_FILES}"


def verdict(value, limit):
    return f"{value:.2f} (at most {limit}: {'met' if value <= limit else 'MISSED'})"


def report(medians, target):
    ours, *peers = medians.values()
    times = ", ".join(f"{name} {seconds:.2f} s" for name, seconds in medians.items())
    print(f"  {times}; ratio {verdict(max(ours - WINDOW_SECONDS, 0) / min(peers), target)}", flush=True)
    return min(peers)


def compare_speed(parent, rounds):
    for workload, (save_target, restore_target) in TARGETS.items():
        print(workload.__name__)
        room = Room(parent, workload)
        finish(room.shell("zip -qr peer.zip data"))
        finish(room.save("ours.zip"))
        raw = sum(file.stat().st_size for file in (room.folder / "data").iterdir())
        ours, peer = ((room.folder / name).stat().st_size for name in ("ours.zip", "peer.zip"))
        print(f"  packs to {ours / raw:.1%}; size against zip's {verdict(ours / peer, 1.04)}")

        packers = {"Save": room.save, "zip": "zip -qr out/a.zip data", "bsdtar": "bsdtar -acf out/a.zip data"}
        packing = report(room.race(packers, rounds, SOUND_ARCHIVE), save_target)
        unpackers = {"Restore": room.restore, "unzip": "unzip -q peer.zip -d out", "7z": "7z x -oout peer.zip",
                     "bsdtar": "bsdtar -xf peer.zip -C out"}
        unpacking = report(room.race(unpackers, rounds, SAME_FILES), restore_target)

        if workload is workloads.database:
            limits = {"libdeflate-gzip": "libdeflate-gzip -c data/data.mdb >limit.gz",
                      "libdeflate-gunzip": "libdeflate-gunzip -c limit.gz >out/data.mdb"}
            for (name, seconds), fastest in zip(room.race(limits, rounds, None).items(), (packing, unpacking)):
                print(f"  the practical limit: {name} {seconds:.2f} s; ratio {seconds / fastest:.2f}")


def compare_growth(parent, rounds):
    medians = []
    for count in (10_000, 100_000):
        room = Room(parent, lambda folder: workloads.documents(folder, count, largest=4000))
        finish(room.save("peer.zip"))
        medians.append(room.race({"Save": room.save}, rounds, SOUND_ARCHIVE) |
                       room.race({"Restore": room.restore}, rounds, SAME_FILES))
    print("100,000 items against 10,000 (with the window)")
    for name in medians[0]:
        few, many = (median[name] for median in medians)
        print(f"  {name} {many:.2f} s against {few:.2f} s; ratio {verdict(many / few, 12)}")


def compare_over(parent, rounds):
    print("letters: restoring 10,000 small files in 100 folders over their old versions")
    room = Room(parent, workloads.letters)
    old = room.folder / "old"
    workloads.letters(old / "data", seed=7)
    finish(room.shell("zip -qr peer.zip data"))
    empty = room.race({"Restore": room.restore}, rounds, SAME_FILES)["Restore"]
    unpackers = {"Restore": room.restore, "unzip -o": "unzip -qo peer.zip -d out", "bsdtar": "bsdtar -xf peer.zip -C out"}
    medians = room.race(unpackers, rounds, SAME_FILES, lambda out: shutil.copytree(old, out, dirs_exist_ok=True))
    print("  " + ", ".join(f"{name} {seconds:.2f} s" for name, seconds in medians.items()))
    print(f"  Restore over the old files against into an empty folder ({empty:.2f} s): "
          f"{verdict(medians['Restore'] / empty, 3)}", flush=True)


def compare_memory(parent, _rounds):
    print("peak memory above the idle window's for a file of 5 GiB, in MB")
    room = Room(parent, workloads.huge)
    for name, start in {"Save": lambda: room.save("peer.zip"), "Restore": room.restore}.items():
        idle = finish(programs.start([name], ["close"], room.folder))
        print(f"  {name} {verdict(finish(start()) - idle, 48)}")
    finish(room.shell(SAME_FILES))


def compare_legacy(parent, rounds):
    text = bytes(workloads.Prose(random.Random(5)).text(workloads.MEGABYTE))
    copies = 64
    room = Room(parent, lambda folder: (folder / "old.txt").write_bytes(text * copies))
    for encoder in legacy.METHODS:
        print(encoder.__name__)
        (room.folder / "peer.zip").write_bytes(legacy.archive(encoder, b"data/old.txt", text, copies))
        report(room.race({"Restore": room.restore, "7z": "7z x -oout peer.zip"}, rounds, SAME_FILES), 2)


def compare_links(parent, rounds):
    """A tar's hard links cost what copies of their files cost: each reads its own entry, not all before it."""
    print("tar: 10,000 files of 1 KB, and as many copies of them or hard links to them; the ratio without the window")
    medians = {}
    for kind in ("copies", "links"):
        room = Room(parent, lambda folder, links=kind == "links": workloads.linked(folder, links=links))
        for producer in ("tar", "bsdtar"):
            archive = f"{producer}.tar"
            finish(room.shell(f"{producer} -cf {archive} data"))
            unpackers = {"Restore": lambda name=archive: room.restore(name), "bsdtar": f"bsdtar -xf {archive} -C out"}
            medians[producer, kind] = room.race(unpackers, rounds, SAME_FILES)
    for producer, name in (("tar", "GNU tar"), ("bsdtar", "bsdtar")):
        copies, links = medians[producer, "copies"], medians[producer, "links"]
        ratio = (links["Restore"] - WINDOW_SECONDS) / (copies["Restore"] - WINDOW_SECONDS)
        print(f"  from {name}: copies Restore {copies['Restore']:.2f} s, bsdtar {copies['bsdtar']:.2f} s; "
              f"links Restore {links['Restore']:.2f} s, bsdtar {links['bsdtar']:.2f} s; "
              f"links against copies {verdict(ratio, 1.5)}", flush=True)


def data_regions(path):
    """Where a file has data, as the file system keeps it: (start, end) pairs."""
    regions = []
    with open(path, "rb") as file:
        end = os.lseek(file.fileno(), 0, os.SEEK_END)
        start = 0
        while start < end:
            try:
                start = os.lseek(file.fileno(), start, os.SEEK_DATA)
            except OSError:  # only a hole is left
                break
            hole = os.lseek(file.fileno(), start, os.SEEK_HOLE)
            regions.append((start, hole))
            start = hole
    return regions


def same_sparse_file(original, copy):
    """Whether the copy has the original's bytes, read where either has data; everywhere else both are holes."""
    if original.stat().st_size != copy.stat().st_size:
        return False
    with open(original, "rb") as first, open(copy, "rb") as second:
        for start, end in sorted(set(data_regions(original) + data_regions(copy))):
            first.seek(start)
            second.seek(start)
            if first.read(end - start) != second.read(end - start):
                return False
    return True


def compare_sparse(parent, rounds):
    """A sparse file in a tar costs the time and the room of its data, not of its size."""
    print("tar: one sparse file with data regions of 4 KB; the medians, and what the restored file takes on the disk")
    for gibibytes, regions in ((1, 4), (1, 1000), (20, 4), (20, 1000), (200, 4), (200, 1000)):
        room = Room(parent, lambda folder, size=gibibytes << 30, count=regions: workloads.sparse(folder, size, count))
        original = room.folder / "data/disk.img"
        for dialect in ("gnu", "posix"):
            archive = f"{dialect}.tar"
            finish(room.shell(f"tar -S --format={dialect} -cf {archive} data"))
            allocated = {}

            def check(name):
                restored = room.out / "data/disk.img"
                if not same_sparse_file(original, restored):
                    raise SystemExit(f"{name} restored {restored} wrong from {archive}")
                allocated[name] = restored.stat().st_blocks * 512 // 1024

            unpackers = {"Restore": lambda name=archive: room.restore(name),
                         "bsdtar": f"bsdtar -xf {archive} -C out", "GNU tar": f"tar -xf {archive} -C out"}
            medians = room.race(unpackers, rounds, check)
            print(f"  {gibibytes} GiB, {regions} regions, --format={dialect} ({archive_size(room, archive)}): " +
                  ", ".join(f"{name} {seconds:.2f} s {allocated[name]} KB" for name, seconds in medians.items()),
                  flush=True)


def archive_size(room, archive):
    return f"{(room.folder / archive).stat().st_size // 1024} KB"


def main():
    # Memory comes first, while this process is small: a child's peak is never below its parent's size.
    comparisons = {"memory": compare_memory, "speed": compare_speed, "growth": compare_growth, "over": compare_over,
                   "legacy": compare_legacy, "links": compare_links, "sparse": compare_sparse}
    parser = argparse.ArgumentParser(prog="bench/run", description=__doc__)
    parser.add_argument("--only", choices=comparisons)
    parser.add_argument("--rounds", type=int, default=5)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zep-bench-") as parent:
        for name, compare in comparisons.items():
            if options.only in (None, name):
                compare(Path(parent), options.rounds)


if __name__ == "__main__":
    main()
