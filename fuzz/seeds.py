"""Writes the inputs that the fuzzers start from into a folder: seeds.py FOLDER"""
import bz2
import gzip
import random
import struct
import subprocess
import sys
import tempfile
import wave
import zlib
from pathlib import Path

dice = random.Random(1)
TEXT = b" ".join(dice.choices(b"Sehr geehrte Frau und Herr Rechnung vom 12.3.2016 bitte zahlen".split(), k=150))
NOISE = dice.randbytes(300)

ARCHIVERS = {
    "deflate.zip": "zip -qr {} files",
    "stored.zip": "zip -qr0 {} files",
    "zip64.zip": "zip -qr -fz {} files",
    "descriptor.zip": "zip -qr - files | cat >{}",
    "password.zip": "zip -qr -P secret {} files",
    "comment.zip": "echo Kommentar | zip -qrz {} files",
    "stub.zip": "printf MZstub | cat - deflate.zip >{0} && zip -qA {0}",
    "plain.tar": "bsdtar -b1 -cf {} files",
    "tar.gz": "bsdtar -b1 -czf {} files",
    "tar.bz2": "bsdtar -b1 -cjf {} files",
    "links.tar": "mkdir linked && echo Daten >linked/a && ln linked/a linked/b && bsdtar -b1 -cf {} linked",
} | {f"{method}.zip": f"7z a -mm={method} {{}} files" for method in ("Deflate64", "BZip2", "LZMA", "PPMd")}


def zip_of(method, packed, plain):
    """An archive of one item, for the methods that no archiver here writes."""
    fields = struct.pack("<HHHIIIIHH", 20, 0, method, 0x48750000, zlib.crc32(plain), len(packed), len(plain), 1, 0)
    local = b"PK\3\4" + fields + b"a" + packed
    central = b"PK\1\2\x14\0" + fields + bytes(14) + b"a"
    return local + central + b"PK\5\6" + struct.pack("<IHHIIH", 0, 1, 1, len(central), len(local), 0)


def archives():
    with tempfile.TemporaryDirectory() as name:
        room = Path(name)

        def output_of(command, file):
            subprocess.run(command.format(file), shell=True, check=True, cwd=room, stdout=subprocess.DEVNULL)
            return (room / file).read_bytes()

        (room / "files/leer").mkdir(parents=True)
        (room / "files/Grüße.txt").write_bytes(TEXT)
        with wave.open(str(room / "files/ton.wav"), "wb") as sound:
            sound.setparams((2, 2, 8000, 0, "NONE", ""))
            sound.writeframes(NOISE)
        yield from (output_of(command, file) for file, command in ARCHIVERS.items())
        yield zip_of(97, output_of("wavpack -q files/ton.wav -o {}", "ton.wv"), (room / "files/ton.wav").read_bytes())
    yield from (zip_of(method, packed, TEXT) for method, packed in [(1, SHRUNK), (3, REDUCED), (6, IMPLODED)])
    yield from (gzip.compress(TEXT, mtime=0), bz2.compress(TEXT))


def raw_deflate(data, level, strategy=zlib.Z_DEFAULT_STRATEGY):
    packer = zlib.compressobj(level, wbits=-15, strategy=strategy)
    return packer.compress(data) + packer.flush()


def capi(command, subcommand, parameters):
    return struct.pack("<HHBBH", 8 + len(parameters), 1, command, subcommand, 7) + parameters


# Literals only: nine bits each; behind 256 empty follower sets; and noise behind two trees of 64 six-bit codes.
SHRUNK = sum(byte << 9 * place for place, byte in enumerate(TEXT)).to_bytes(len(TEXT) * 9 // 8 + 1, "little")
REDUCED = bytes(256 * 6 // 8) + TEXT
TREE = b"\3" + b"\xf5" * 4
LITERAL_TREE = b"\x0f" + b"\xf7" * 16
IMPLODED = TREE * 2 + NOISE

# The fuzzers of the codecs take their settings from the first bytes.
SEEDS = {
    "archive": archives(),
    "inflate": [bytes([variant]) + packed for variant in (0, 1) for packed in (
        raw_deflate(TEXT, 0), raw_deflate(TEXT, 6, zlib.Z_FIXED), raw_deflate((TEXT + NOISE) * 300, 9))],
    "deflate": [bytes([preset, preset * 3, 0xFA + preset]) + TEXT + NOISE for preset in range(6)],
    "unshrink": [b"\0\2" + SHRUNK],
    "unreduce": [bytes([factor, 2]) + REDUCED + b"\x90\5\1" for factor in range(4)],
    "explode": [b"\0\2" + IMPLODED, b"\3\2" + LITERAL_TREE + IMPLODED],
    "capi_message": [capi(2, 0x82, b"\1\1\0\0\x10\0\4\x81123\5\0\x80456" + bytes(6)), capi(5, 0x81, bytes(6)),
                     capi(8, 0x82, bytes(6) + b"\xff\0\1" + NOISE[:256])],
    "profile": ['\ufeff; Bemerkung\r\n[DS]\r\nPATHS="c:\\ä|d:\\*.*"\r\n\r\n[MW]\r\nMW = 16'.encode(), b"[a]\n\xe4=1\n"],
    "skins": [b'Kopf\r\n1;Blau;"ein Text";' + b"-2147483633;$00FF8000;" * 6 + b"0;blau\r\n"],
    "holidays": [b"Ferien\n1.5.\n17,3,1999\n20.12.-6.1.\n8.4.-16.5\n8.4.1999-9.6.1999\n"],
}

for fuzzer, seeds in SEEDS.items():
    folder = Path(sys.argv[1], fuzzer)
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        (folder / f"seed{number:02}").write_bytes(seed)
