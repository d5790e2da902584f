"""The data that the benchmark packs and unpacks; the same on every run."""
import itertools
import os
import random
import shutil
import struct

PAGE_SIZE = 4096
MEGABYTE = 1 << 20


class Prose:
    """Made-up words that are as unevenly common as those of a real language."""

    def __init__(self, dice):
        self.dice = dice
        onsets = "b br d f g gr h k kl l m n p r s sch st t w z".split()
        nuclei = "a e e i o u ei ie au ä ü".split()
        codas = ["", "", "n", "r", "s", "t", "ch", "ng", "l"]
        syllables = ["".join(parts) for parts in itertools.product(onsets, nuclei, codas)]
        self.vocabulary = ["".join(dice.choices(syllables, k=1 + rank.bit_length() // 6)).encode() for rank in range(6000)]
        self.weights = list(itertools.accumulate(1 / (rank + 1) for rank in range(len(self.vocabulary))))

    def words(self, count):
        return b" ".join(self.dice.choices(self.vocabulary, cum_weights=self.weights, k=count))

    def text(self, size):
        lines = bytearray()
        while len(lines) < size:
            lines += self.words(11).capitalize() + b".\n"
        return lines[:size]


def database(folder):
    """One file of 128 MB: pages that are mostly full of records with numbers, names and notes."""
    dice = random.Random(1)
    prose = Prose(dice)
    record = struct.Struct("<IIHHq24s16sH")
    numbers = itertools.count(1)
    with open(folder / "data.mdb", "wb") as file:
        for page_number in range(128 * MEGABYTE // PAGE_SIZE):
            page = bytearray(struct.pack("<4sII", b"PAGE", page_number, dice.getrandbits(32)))
            fill = dice.randrange(PAGE_SIZE // 2, PAGE_SIZE)
            while len(page) < fill:
                note = prose.words(dice.randrange(4, 24))
                page += record.pack(next(numbers), dice.randrange(50_000), 45_000 + page_number // 50, dice.randrange(8),
                                    dice.randrange(100_000), prose.words(2), prose.words(1), len(note)) + note
            file.write(page[:PAGE_SIZE].ljust(PAGE_SIZE, b"\0"))


def documents(folder, count=10_000, largest=16_000):
    """Text files of 0.3 to 16 KB, in one folder, which is what Save's "*.*" packs."""
    dice = random.Random(2)
    corpus = Prose(dice).text(4 * MEGABYTE)
    for number in range(count):
        size = dice.randrange(300, largest)
        start = dice.randrange(len(corpus) - size)
        (folder / f"brief{number:06}.txt").write_bytes(corpus[start:start + size])


def letters(folder, seed=6):
    """10,000 letters of 0.3 to 4 KB in 100 folders of 100, as a host keeps its documents."""
    dice = random.Random(seed)
    corpus = Prose(dice).text(4 * MEGABYTE)
    for number in range(10_000):
        size = dice.randrange(300, 4000)
        start = dice.randrange(len(corpus) - size)
        subfolder = folder / f"ordner{number // 100:02}"
        subfolder.mkdir(parents=True, exist_ok=True)
        (subfolder / f"brief{number % 100:02}.txt").write_bytes(corpus[start:start + size])


def scans(folder):
    """16 files of 4 MB that do not compress."""
    dice = random.Random(3)
    for number in range(16):
        (folder / f"scan{number:02}.jpg").write_bytes(dice.randbytes(4 * MEGABYTE))


def huge(folder):
    """One sparse file of 5 GiB, with enough noise in it that its packed form is no small thing either."""
    dice = random.Random(4)
    with open(folder / "huge.mdb", "wb") as file:
        for offset in range(0, 5 << 30, 32 * MEGABYTE):
            file.seek(offset)
            file.write(dice.randbytes(MEGABYTE))
        file.truncate(5 << 30)


def sparse(folder, size, regions):
    """A disk image of `size` bytes that holds only `regions` pages of data, spread evenly with holes around them."""
    dice = random.Random(9)
    with open(folder / "disk.img", "wb") as file:
        for number in range(regions):
            file.seek((2 * number + 1) * size // (2 * regions) // PAGE_SIZE * PAGE_SIZE)
            file.write(dice.randbytes(PAGE_SIZE))
        file.truncate(size)


def linked(folder, count=10_000, links=True):
    """Files of 1 KB in `files`, and as many hard links to them or copies of them in `names`, in a shuffled order."""
    dice = random.Random(8)
    for part in ("files", "names"):
        (folder / part).mkdir()
    for number in range(count):
        (folder / f"files/file{number:06}").write_bytes(dice.randbytes(1024))
    targets = list(range(count))
    dice.shuffle(targets)
    for number, target in enumerate(targets):
        original, name = folder / f"files/file{target:06}", folder / f"names/name{number:06}"
        if links:
            os.link(original, name)
        else:
            shutil.copyfile(original, name)
