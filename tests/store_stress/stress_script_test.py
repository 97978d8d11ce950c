"""scripts/stress-store on folders the system refuses to add files to.

A run whose logs could not be made is not judged, and names them; a run that
could not be set up says what it could not make and why, with a status of its
own, and asks nothing. Each case mounts small disks without a free file entry
(tmpfs with nr_inodes=1, whose one entry is its own folder) in a mount
namespace of its own, and runs the script for two seconds inside it.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "stress-store")
AS_USER = [] if os.getuid() == 0 else ["--user", "--map-root-user"]


def namespaces_allowed():
    probe = subprocess.run(["unshare", *AS_USER, "--mount", "true"], capture_output=True)
    return probe.returncode == 0


@unittest.skipUnless(namespaces_allowed(), "no mount namespace of its own may be made here")
class StressScriptOnAFullFolder(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="stress-script-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.root = os.path.join(self.work, "run")
        os.mkdir(self.root)

    def run_on(self, without_room):
        """Runs the script with `without_room` (folders under the run's
        folder, or "." for the folder itself) on disks that take no file."""
        mounts = "".join(
            f'mkdir -p "$1/{folder}" && mount -t tmpfs -o size=1m,nr_inodes=1 tmpfs "$1/{folder}" && '
            for folder in without_room
        )
        return subprocess.run(
            ["unshare", *AS_USER, "--mount", "--propagation", "private", "sh", "-c",
             mounts + 'exec "$2" 2', "sh", self.root, SCRIPT],
            env=dict(os.environ, STRESS_IN_NAMESPACE="1", STRESS_ROOT=self.root),
            capture_output=True, text=True, timeout=90)

    def test_logs_that_could_not_be_made_leave_the_run_not_judged(self):
        run = self.run_on(["logs"])
        said = run.stdout + run.stderr
        self.assertEqual(run.returncode, 3, said)
        self.assertIn("not judged: a program could not write its log", said)
        for log in ("read.log", "work-1.log"):
            self.assertIn(f"store_stress: the log {self.root}/logs/{log} could not be written: "
                          "No space left on device", said)
        self.assertNotIn("awk", said)

    def test_a_set_up_that_could_not_make_its_folders_says_what_and_why(self):
        cases = [
            (["."], f"stress-store: not run: {self.root}/disk could not be made: "
                    "No space left on device"),
            (["profile"], f"stress-store: not run: the profile {self.root}/profile/Runeval.ini "
                          "could not be written: the disk is full"),
        ]
        for without_room, told in cases:
            with self.subTest(without_room=without_room):
                run = self.run_on(without_room)
                self.assertEqual(run.returncode, 4, run.stdout + run.stderr)
                self.assertEqual(run.stderr.strip(), told)
                self.assertEqual(run.stdout, "")
                self.assertNotIn("CD", run.stderr)


if __name__ == "__main__":
    unittest.main()
