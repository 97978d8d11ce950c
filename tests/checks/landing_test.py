"""The landing routine fails when the Debian 13 check did not run, and says
why in its last line; only --skip-debian13 leaves the check out, and says so.
The Debian 13 check tells the project's faults from the network's, says its
time estimate as a sentence and makes the folder of its lock.

The scripts read are those of VYX_SCRIPTS (a copy, for the probes), else the
checkout's."""
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

SCRIPTS = os.environ.get("VYX_SCRIPTS") or os.path.join(os.path.dirname(__file__), "..", "..", "scripts")


def run(args, cwd=None, env=None):
    # These tests may themselves run inside a Debian check's copy (CI's
    # script there), whose mark the check under test must not see.
    outside = {name: value for name, value in os.environ.items() if name != "VYX_INSIDE_DEBIAN_CHECK"}
    return subprocess.run(args, cwd=cwd, env={**outside, **(env or {})}, capture_output=True, text=True)


def bash(code, *args):
    """Runs CODE with the Debian 13 check's functions loaded."""
    lib = os.path.join(SCRIPTS, "lib", "debian13.sh")
    return run(["bash", "-c", f'source "{lib}"; {code}', "bash", *args])


def last_line(result):
    return (result.stdout + result.stderr).strip().splitlines()[-1]


class FakeCheckout:
    """A git checkout holding the landing scripts, the steps before the
    Debian 13 check stubbed to pass, and a Debian 13 check that says and
    exits what STUB_MESSAGE and STUB_STATUS ask (and leaves a mark it ran)."""

    def __init__(self, folder):
        self.root = folder
        os.makedirs(os.path.join(folder, "scripts", "lib"))
        shutil.copy(os.path.join(SCRIPTS, "before-landing"), os.path.join(folder, "scripts"))
        for stub in ("test", "scripts/check-one-definition", "scripts/sanitize-tests"):
            self.write(stub, "#!/bin/sh\nexit 0\n")
        self.write("scripts/check-debian13",
                   '#!/bin/sh\ntouch "$(dirname "$0")/../debian13-ran"\n'
                   '[ -z "$STUB_MESSAGE" ] || echo "$STUB_MESSAGE" >&2\nexit "$STUB_STATUS"\n')
        self.git("init", "-q", "--initial-branch=main")
        self.git("add", "-A")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "start")

    def write(self, path, text):
        full = os.path.join(self.root, path)
        with open(full, "w") as file:
            file.write(text)
        os.chmod(full, 0o755)

    def git(self, *args):
        subprocess.run(["git", "-C", self.root, *args], check=True)

    def land(self, status, message="", *options):
        return run([os.path.join(self.root, "scripts", "before-landing"), *options],
                   env={"STUB_STATUS": str(status), "STUB_MESSAGE": message})

    def debian13_ran(self):
        return os.path.exists(os.path.join(self.root, "debian13-ran"))


class LandingNeedsDebian13(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.checkout = FakeCheckout(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_the_last_line_says_what_debian_13_came_to(self):
        cases = [
            # status, what the check said, landing's status, its last line holds
            (0, "check-debian13: passed on Debian 13 (abc1234)", 0, "passed on Debian 12 and Debian 13"),
            (4, "check-debian13: nothing since main touches more than the docs; not run", 0, "Debian 13 not needed"),
            (3, "check-debian13: Debian 13 not checked: no debootstrap to make the system with", 3,
             "FAILED: Debian 13 not checked: no debootstrap to make the system with"),
            (3, "", 3, "FAILED: Debian 13 not checked: no reason given"),
            (1, "check-debian13: Debian 13: ./test failed (log: x.log)", 1,
             "FAILED on the Debian check: Debian 13: ./test failed (log: x.log)"),
            # With Debian 12 too, the release that failed, not the last one said.
            # With Debian 12 too, the check's last line names the release that failed.
            (1, "check-debian13: Debian 13: ./test failed (log: x.log)\n"
                "check-debian13: Debian 12: passed (abc1234)\n"
                "check-debian13: Debian 13 failed, Debian 12 passed (why above)", 1,
             "FAILED on the Debian check: Debian 13 failed, Debian 12 passed (why above)"),
            # A check that stops without a line of its own (killed, a shell error).
            (1, "", 1, "FAILED on the Debian check: no reason given (above)"),
            (137, "Killed", 137, "FAILED on the Debian check: no reason given (above)"),
        ]
        for status, said, landing, line in cases:
            with self.subTest(status=status, said=said):
                result = self.checkout.land(status, said)
                self.assertEqual(result.returncode, landing, result.stdout + result.stderr)
                self.assertIn(line, last_line(result))

    def test_only_the_option_typed_on_purpose_leaves_debian_13_out(self):
        result = self.checkout.land(3, "check-debian13: Debian 13 not checked: no root")
        self.assertEqual(result.returncode, 3)
        self.assertTrue(self.checkout.debian13_ran())

        os.remove(os.path.join(self.checkout.root, "debian13-ran"))
        result = self.checkout.land(3, "check-debian13: Debian 13 not checked: no root", "--skip-debian13")
        self.assertEqual(result.returncode, 0)
        self.assertFalse(self.checkout.debian13_ran())
        self.assertIn("Debian 13 NOT CHECKED: skipped on purpose (--skip-debian13)", last_line(result))

    def test_what_a_change_touches_chooses_the_releases(self):
        # The real check on a branch that changed one file; with no time left
        # it stops after saying which releases it would check.
        shutil.copy(os.path.join(SCRIPTS, "check-debian13"), os.path.join(self.checkout.root, "scripts"))
        for lib in ("debian13.sh", "packages.sh"):
            shutil.copy(os.path.join(SCRIPTS, "lib", lib), os.path.join(self.checkout.root, "scripts", "lib"))
        self.checkout.git("add", "-A")
        self.checkout.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "the check")
        cases = [
            # the file changed, the check's status, whether Debian 12 is checked too
            ("notes.md", 4, False),
            ("platform/code.cpp", 3, False),
            ("scripts/tool", 3, True),
            ("test", 3, True),
            ("run", 3, True),
            (".ci/run", 3, True),
        ]
        for number, (path, status, debian12) in enumerate(cases):
            with self.subTest(path=path):
                self.checkout.git("checkout", "-q", "main")
                self.checkout.git("checkout", "-qb", f"topic{number}")
                os.makedirs(os.path.dirname(os.path.join(self.checkout.root, path)), exist_ok=True)
                self.checkout.write(path, "changed\n")
                self.checkout.git("add", "-A")
                self.checkout.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "a change")
                check = run([os.path.join(self.checkout.root, "scripts", "check-debian13"), "--if-touched", "main",
                             "--if-time-left", "-60"], env={"VYX_DEBIAN_SYSTEMS": "/nonexistent/vyx"})
                said = check.stdout + check.stderr
                self.assertEqual(check.returncode, status, said)
                self.assertEqual("Debian 12 too" in said, debian12, said)


class Debian13CheckSteps(unittest.TestCase):
    """The real check of a small checkout's commit on a pristine system of
    its own (a folder marked ready), with stand-ins for the tools that make
    and enter systems: entering a copy runs what STUB_ENTER says."""

    ENTER = ('#!/bin/bash\n'
             'case $STUB_ENTER in\n'
             '  pass) exit 0 ;;\n'
             '  hang) sleep 300 & echo "$! $$" >"$STUB_BUILD.partial"; mv "$STUB_BUILD.partial" "$STUB_BUILD"; wait ;;\n'
             'esac\n')

    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("the check makes and enters systems as root")
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.root = os.path.join(self.folder.name, "checkout")
        os.makedirs(os.path.join(self.root, "scripts", "lib"))
        shutil.copy(os.path.join(SCRIPTS, "check-debian13"), os.path.join(self.root, "scripts"))
        for lib in ("debian13.sh", "packages.sh"):
            shutil.copy(os.path.join(SCRIPTS, "lib", lib), os.path.join(self.root, "scripts", "lib"))
        with open(os.path.join(self.root, "README.md"), "w") as file:
            file.write("a checkout\n")
        for args in (["init", "-q", "--initial-branch=main"], ["add", "-A"],
                     ["-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "start"]):
            subprocess.run(["git", "-C", self.root, *args], check=True)
        self.bin = os.path.join(self.folder.name, "bin")
        os.makedirs(self.bin)
        for tool, text in (("unshare", self.ENTER), ("debootstrap", "#!/bin/sh\nexit 1\n"),
                           ("slirp4netns", "#!/bin/sh\nexit 0\n"), ("ip", "#!/bin/sh\nexit 0\n"),
                           ("chroot", "#!/bin/sh\nexit 1\n")):
            with open(os.path.join(self.bin, tool), "w") as file:
                file.write(text)
            os.chmod(os.path.join(self.bin, tool), 0o755)
        self.systems = os.path.join(self.folder.name, "systems")
        self.pristine = os.path.join(self.systems, "debian13", "pristine")
        os.makedirs(os.path.dirname(self.pristine))
        open(self.pristine + ".ready", "w").close()
        self.build = os.path.join(self.folder.name, "build-marker")
        self.env = {**{name: value for name, value in os.environ.items() if name != "VYX_INSIDE_DEBIAN_CHECK"},
                    "PATH": self.bin + os.pathsep + os.environ["PATH"], "VYX_DEBIAN_SYSTEMS": self.systems,
                    "STUB_ENTER": "pass", "STUB_BUILD": self.build}

    @staticmethod
    def running(pid):
        try:
            with open(f"/proc/{pid}/stat") as file:
                return not file.read().split(")")[1].startswith(" Z")
        except OSError:
            return False

    def check(self):
        return subprocess.run([os.path.join(self.root, "scripts", "check-debian13")], env=self.env,
                              capture_output=True, text=True, timeout=120)

    def test_a_failed_step_stops_the_check_under_its_own_cause(self):
        cases = [
            # what the pristine system holds, the last line's words
            (None, "could not be copied"),
            ([], "could not be unpacked"),
            # A file where the clean clone goes: the push's first step fails.
            (["root/", "root/clone"], "a step of the check failed (status 128): git init"),
        ]
        for paths, said in cases:
            with self.subTest(said=said):
                shutil.rmtree(self.pristine, ignore_errors=True)
                for path in [] if paths is None else [""] + paths:
                    full = os.path.join(self.pristine, path)
                    os.makedirs(full, exist_ok=True) if full.endswith("/") or not path else open(full, "w").close()
                result = self.check()
                self.assertEqual(result.returncode, 3, result.stdout + result.stderr)
                self.assertIn("check-debian13: Debian 13 not checked: ", last_line(result))
                self.assertIn(said, last_line(result))
                self.assertEqual(os.listdir(os.path.join(self.systems, "debian13", "runs")), [])

    def test_an_interrupted_check_ends_the_build_in_its_copy_before_removing_it(self):
        os.makedirs(os.path.join(self.pristine, "root"))
        self.env["STUB_ENTER"] = "hang"
        check = subprocess.Popen([os.path.join(self.root, "scripts", "check-debian13")], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(600):
                if os.path.exists(self.build) or check.poll() is not None:
                    break
                time.sleep(0.1)
            with open(self.build) as file:
                build, enter = (int(pid) for pid in file.read().split())
            check.terminate()
            check.wait(timeout=60)
        finally:
            check.kill()
            check.wait()
        alive = self.running(build)
        # What a check that failed left running is ended here, before its
        # folder is removed.
        for pid in (build, enter):
            if self.running(pid):
                os.kill(pid, signal.SIGKILL)
        time.sleep(0.5)
        self.assertFalse(alive, "the build in the copy went on after the check ended")
        self.assertEqual(os.listdir(os.path.join(self.systems, "debian13", "runs")), [])


class Debian13Check(unittest.TestCase):
    def test_the_time_estimate_reads_as_a_sentence(self):
        cases = [
            (1000, "and 16 min are left"),
            (90, "and 1 min is left"),
            (30, "and less than a minute is left"),
            (0, "and no time is left"),
            (-1620, "and no time is left (the limit was passed 27 min ago)"),
        ]
        for left, ending in cases:
            with self.subTest(left=left):
                said = bash('debian13_time_estimate 1440 "$1" 2', str(left)).stdout.strip()
                self.assertEqual(said, "a run from nothing needs about 24 min on 2 cores " + ending)

    def test_ci_past_its_time_is_told_so_in_words(self):
        result = run([os.path.join(SCRIPTS, "check-debian13"), "--if-time-left", "-1620"],
                     env={"VYX_DEBIAN_SYSTEMS": "/nonexistent/vyx", "VYX_ESTIMATE_CORES": "2"})
        self.assertEqual(result.returncode, 3)
        self.assertIn("no time is left (the limit was passed 27 min ago)", result.stderr)
        self.assertNotIn("-27", result.stderr)

    def test_a_check_inside_a_copy_of_another_is_not_run(self):
        # CI's script, run by the check inside a copy, reaches the check again.
        result = run([os.path.join(SCRIPTS, "check-debian13"), "--if-time-left", "100000"],
                     env={"VYX_INSIDE_DEBIAN_CHECK": "1", "VYX_DEBIAN_SYSTEMS": "/nonexistent/vyx"})
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stderr.strip(),
                         "check-debian13: Debian 13 not checked: this run is itself inside a Debian check")

    def test_apt_failures_are_the_projects_unless_the_network_failed(self):
        network = ("Err:1 http://deb.debian.org/debian trixie InRelease\n"
                   "  Temporary failure resolving 'deb.debian.org'\n"
                   "E: Failed to fetch http://deb.debian.org/debian/dists/trixie/InRelease\n")
        cases = [
            ("E: Unable to locate package fonts-liberation-sans-narrow\n", 1, "failed: a package the project names"),
            ("E: Package 'qt6-base-dev' has no installation candidate\n", 1, "failed: a package the project names"),
            ("The following packages have unmet dependencies:\n"
             " libfoo : Depends: libbar (>= 2) but it is not going to be installed\n"
             "E: Unable to correct problems, you have held broken packages.\n", 1, "failed: a package the project names"),
            # Not known to be the network's: said plainly as a failure.
            ("E: Sub-process /usr/bin/dpkg returned an error code (1)\n", 1,
             "failed: the packages could not be installed on Debian 13, for a reason that is not the network's: "
             "E: Sub-process /usr/bin/dpkg returned an error code (1)"),
            ("", 1, "failed: the packages could not be installed"),
            (network, 3, "the package registry could not be reached: Err:1"),
            # A missing package stays the project's fault whatever else failed.
            (network + "E: Unable to locate package xdotool\n", 1, "failed: a package the project names"),
        ]
        with tempfile.NamedTemporaryFile("w") as log:
            for text, status, said in cases:
                with self.subTest(log=text):
                    log.seek(0)
                    log.truncate()
                    log.write(text)
                    log.flush()
                    result = bash('debian13_package_failure "$1"', log.name)
                    self.assertEqual(result.returncode, status, result.stdout)
                    self.assertIn(said, result.stdout)

    def test_the_lock_is_made_where_no_folder_is_yet(self):
        with tempfile.TemporaryDirectory() as folder:
            system = os.path.join(folder, "var", "lib", "vyx", "debian13")
            result = bash('debian13_lock "$1"', system)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(os.path.exists(system + ".lock"))


if __name__ == "__main__":
    unittest.main()
