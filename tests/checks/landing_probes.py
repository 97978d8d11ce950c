"""Each probe puts back, in a copy of scripts/, a fault the landing scripts
had or could have; the landing scripts' tests (landing_test.py) must fail on
every probe and pass on the checkout's own scripts.

    python3 tests/checks/landing_probes.py"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "scripts")

# (file under scripts/, text, replaced by, the fault)
PROBES = [
    ("before-landing", "    exit 3\n", "    exit 0\n",
     "a landing passes with Debian 13 not checked"),
    ("before-landing", "  0) echo \"before-landing: passed on Debian 12 and Debian 13 ($took)\" ;;",
     "  0 | 4) echo \"before-landing: passed on Debian 12 and Debian 13 ($took)\" ;;",
     "a change to the docs alone said to be checked on Debian 13"),
    ("before-landing", "why=$(sed -n 's/^check-debian13: //p' \"$output\" | tail -n 1)",
     "why=$(grep '^check-debian13: ' \"$output\" | tail -n 1)",
     "a Debian 13 check that stops without a line of its own ends the landing without its last line"),
    ("check-debian13", "exit 4\n", "exit 0\n",
     "a change to the docs alone reported as passed on Debian 13"),
    ("check-debian13", '[[ -z ${VYX_INSIDE_DEBIAN_CHECK:-} ]] || not_checked', "true || not_checked",
     "CI's script run inside a copy starts the check again"),
    ("check-debian13", "grep -qE '^(test|run)$|^(scripts|\\.ci)/'", "grep -qE '^(scripts|\\.ci)/'",
     "a change to ./test or ./run alone is not checked on Debian 12"),
    ("check-debian13", "grep -qE '^(test|run)$|^(scripts|\\.ci)/'", "grep -qE '^(test)$|^(scripts|\\.ci)/'",
     "a change to ./run alone is not checked on Debian 12"),
    ("check-debian13", "grep -qE '^(test|run)$|^(scripts|\\.ci)/'", "grep -qE '^(test|run)$|^(scripts)/'",
     "a change to .ci/ alone is not checked on Debian 12"),
    ("check-debian13", "    set -eE\n    trap 'step_failed \"$name\" $? \"$BASH_COMMAND\"' ERR\n", "",
     "a release's check goes on past a failed step, to fail later under another cause"),
    ("check-debian13", "  debian_end_children $$\n", "  true\n",
     "an interrupted check removes its copies while the build in them goes on"),
    ("lib/debian13.sh",
     "for a reason that is not the network's: ${errors:-no error line from apt; see the log}\"\n  return 1",
     "for a reason that is not the network's: ${errors:-no error line from apt; see the log}\"\n  return 3",
     "an apt failure not known to be the network's comes out as not checked"),
    ("lib/debian13.sh", "|has no installation candidate|unmet dependencies|is not going to be installed|Version",
     "|Version", "only a package the release lacks counts as the project's fault"),
    ("lib/debian13.sh", 'time="no time is left (the limit was passed $((-left / 60)) min ago)"',
     'time="$((left / 60)) min are left"', "the estimate says \"-27 min are left\""),
    ("lib/debian13.sh", 'mkdir -p "$(dirname "$1")" && exec', "exec",
     "the lock's folder is not made on a fresh machine"),
]


def tests_pass(scripts):
    env = {**os.environ, "VYX_SCRIPTS": scripts, "PYTHONDONTWRITEBYTECODE": "1"}
    return subprocess.run([sys.executable, "-m", "unittest", "-q", "landing_test"], cwd=HERE, env=env,
                          capture_output=True).returncode == 0


def main():
    failures = 0
    if not tests_pass(SCRIPTS):
        print("landing_probes: the landing scripts' tests fail on the checkout's own scripts")
        failures += 1
    for path, text, replacement, fault in PROBES:
        with tempfile.TemporaryDirectory() as folder:
            copy = os.path.join(folder, "scripts")
            shutil.copytree(SCRIPTS, copy, symlinks=True)
            target = os.path.join(copy, path)
            with open(target) as file:
                source = file.read()
            if source.count(text) != 1:
                print(f"landing_probes: the probe's text is not once in scripts/{path}: {text!r}")
                failures += 1
                continue
            with open(target, "w") as file:
                file.write(source.replace(text, replacement))
            caught = not tests_pass(copy)
            print(f"{'caught' if caught else 'MISSED'}: {fault} (scripts/{path})")
            failures += not caught
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
