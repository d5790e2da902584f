"""Starts the built programs without a display, with the tests' robot (tests/support/robot.cpp) as their user."""
import os
import subprocess
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build"


def start(command, steps, folder, **options):
    """Starts one of our programs in `folder`, with ZEP_HOME beside it."""
    environment = os.environ | {
        "ZEP_HOME": str(folder.parent / "home"),
        "QT_QPA_PLATFORM": "offscreen",
        "QT_PLUGIN_PATH": str(BUILD / "tests/plugins"),
        "QT_QPA_GENERIC_PLUGINS": "robot",
        "ROBOT_STEPS": "\n".join(steps),
        "ROBOT_REPORT": os.devnull,
    }
    return subprocess.Popen([BUILD / "bin" / command[0], *command[1:]], cwd=folder, env=environment,
                            stderr=subprocess.DEVNULL, **options)


def save(line, archive, folder, **options):
    """Packs one file or mask."""
    return start(["Save", "OP", line, archive], ["click Button1"], folder, **options)


def restore(archive, target, folder, **options):
    """Restores in direct mode, and closes the window that a failure leaves open."""
    return start(["Restore", "ExtractFrom", archive, "ExtractTo", target], ["box", "close"], folder, **options)
