"""Kills Save and Restore at random moments, and lets the disk fill under them at random points. An archive or file
that existed must afterwards be the old one or the complete new one, and a run that did not do its work must say so."""
import argparse
import collections
import random
import shutil
import subprocess
import tempfile
import time
import zipfile
from pathlib import Path

import programs

OLD = b"the only copy"
PAGE_SIZE = 4096


def require(condition, complaint):
    if not condition:
        raise SystemExit(f"FAILED: {complaint}")


class Trial:
    """What both programs work on: source files in `data`, and a small disk that holds whatever is to be replaced."""

    def __init__(self, folder, dice):
        self.folder = folder
        self.disk = folder / "disk"
        self.files = {f"data/{number}.dat": dice.randbytes(size) + dice.randbytes(size).hex().encode()
                      for number, size in enumerate([2_000_000, 0, 300_000] + [dice.randrange(30_000) for _ in range(40)])}
        (folder / "data").mkdir(parents=True)
        for name, content in self.files.items():
            (folder / name).write_bytes(content)
        self.disk.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "tmpfs", self.disk], check=True)
        require(programs.save("data/*.*", "good.zip", folder).wait() == 0, "an undisturbed backup")

    def reset(self, old_names, free_bytes):
        for entry in self.disk.iterdir():
            shutil.rmtree(entry)
        # Room for the old files comes first: the last run may have left the disk smaller than they are.
        subprocess.run(["mount", "-o", f"remount,size={(len(old_names) + 64) * PAGE_SIZE}", self.disk], check=True)
        for name in old_names:
            (self.disk / name).parent.mkdir(parents=True, exist_ok=True)
            (self.disk / name).write_bytes(OLD)
        size = len(old_names) * PAGE_SIZE + free_bytes
        subprocess.run(["mount", "-o", f"remount,size={size}", self.disk], check=True)


class Saving:
    in_order = False

    def __init__(self, trial):
        self.trial = trial
        self.names = ["backup/a.zip"]

    def start(self):
        return programs.save("data/*.*", "disk/backup/a.zip", self.trial.folder)

    def is_complete(self, name):
        with zipfile.ZipFile(self.trial.disk / name) as archive:
            return {item: archive.read(item) for item in archive.namelist()} == self.trial.files


class Restoring:
    in_order = False

    def __init__(self, trial, archive="good.zip", files=None):
        self.trial = trial
        self.archive = archive
        self.files = files or trial.files
        self.names = list(self.files)

    def start(self):
        return programs.restore(self.archive, "disk", self.trial.folder)

    def is_complete(self, name):
        return (self.trial.disk / name).read_bytes() == self.files[name]


class RestoringInBatches(Restoring):
    """Enough small files in a few folders for several batches of replacements, so that faults meet one midway."""

    in_order = True  # the names are in the archive's order

    def __init__(self, trial, dice):
        files = {f"many/{number % 7}/{number}.txt": dice.randbytes(dice.randrange(3_000)) for number in range(2_500)}
        with zipfile.ZipFile(trial.folder / "many.zip", "w") as archive:
            for name, content in files.items():
                archive.writestr(name, content)
        super().__init__(trial, "many.zip", files)


def judge(job, exit_code):
    """Gives "old", "new" or "mixed"."""
    disk = job.trial.disk
    new = [name for name in job.names if (disk / name).read_bytes() != OLD]
    for name in new:
        require(job.is_complete(name), f"{name} is neither the old one nor complete")
    state = "old" if not new else "new" if new == job.names else "mixed"

    known, new_names = set(job.names), set(new)
    strays = [file for file in disk.rglob("*") if file.is_file() and str(file.relative_to(disk)) not in known]
    if exit_code < 0:
        require(all(file.suffix == ".tmp" for file in strays), f"a killed run left {strays}")
        replaced = [name in new_names for name in job.names] if job.in_order else []
        require(replaced == sorted(replaced, reverse=True), "files were replaced out of their order")
    else:
        require(not strays, f"a run that ended by itself left {strays}")
        require(exit_code == (0 if state == "new" else 1), f"exit code {exit_code}, but the files are {state}")
    return state


def start_writing(job):
    """Returns when the program has begun to write: to kill it while its window opens would prove nothing."""
    job.trial.reset(job.names, 1 << 26)
    folder = (job.trial.disk / job.names[0]).parent
    process = job.start()
    while process.poll() is None and not any(folder.glob(".*.tmp")):
        time.sleep(0.001)
    return process


def kill(job, dice, seconds):
    process = start_writing(job)
    time.sleep(dice.random() * seconds)
    process.kill()
    return judge(job, process.wait())


def fill(job, dice, _seconds):
    job.trial.reset(job.names, dice.randrange(12_000_000))
    exit_code = job.start().wait(60)
    require(exit_code >= 0, f"died of signal {-exit_code} on a full disk")
    return judge(job, exit_code)


def undisturbed_seconds(job):
    process = start_writing(job)
    begin = time.monotonic()
    exit_code = process.wait()
    seconds = time.monotonic() - begin
    require(judge(job, exit_code) == "new", "an undisturbed run")
    return seconds


def main():
    parser = argparse.ArgumentParser(prog="scripts/faults", description=__doc__)
    parser.add_argument("--rounds", type=int, default=200, help="for each program and kind of fault")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    dice = random.Random(options.seed)
    with tempfile.TemporaryDirectory(prefix="zep-faults-") as parent:
        trial = Trial(Path(parent, "work"), dice)
        try:
            jobs = {"Save": Saving(trial), "Restore": Restoring(trial),
                    "Restore over many small files": RestoringInBatches(trial, dice)}
            for program, job in jobs.items():
                seconds = undisturbed_seconds(job)
                for fault in (kill, fill):
                    states = collections.Counter(fault(job, dice, seconds) for _ in range(options.rounds))
                    print(f"{program}, {fault.__name__}: {dict(states)}", flush=True)
        finally:
            subprocess.run(["umount", "--lazy", trial.disk], check=False)
    print("Nothing was lost.")


if __name__ == "__main__":
    main()
