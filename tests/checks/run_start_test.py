"""./run with nothing to do starts at once: its stamps hold while nothing the
build reads changed, and go stale on any change of a source, of a folder's
files, of the installed packages or of how the build is set up; the packages
missing are asked of dpkg in one call."""
import os
import subprocess
import tempfile
import time
import unittest

LIB = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "lib")


def bash(code, *args, env=None):
    return subprocess.run(["bash", "-c", code, "bash", *args], capture_output=True, text=True, timeout=60,
                          env={**os.environ, **(env or {})})


def write(path, text="x\n"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


class StartsAtOnce(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def stamped_checkout(self, name):
        """A checkout (with a build folder, another build folder and git's
        own) whose files are older than the stamps of a build of two
        targets, and a package status older still."""
        root = os.path.join(self.folder.name, name)
        for path in ("src/a.cpp", "src/b.cpp", "build/bin/runeval", "build-fuzz/x.o", ".git/index",
                     "packages"):
            write(os.path.join(root, path))
        past = time.time() - 100
        for folder, folders, files in os.walk(root):
            for entry in folders + files:
                os.utime(os.path.join(folder, entry), (past, past))
        os.utime(root, (past, past))
        result = self.stamps("build_stamp_begin \"$1/build/run-stamps\"; "
                             "build_stamp_keep \"$1/build/run-stamps\" programs snap", root)
        self.assertEqual(result.returncode, 0, result.stderr)
        for target in ("programs", "snap"):
            os.utime(os.path.join(root, "build", "run-stamps", target), (past + 50, past + 50))
        return root

    def stamps(self, code, root, env=None):
        # Built as a user's build is, whatever the run of these tests was given.
        return bash(f'source "{LIB}/build_stamp.sh"; build_stamp_packages="$1/packages"; {code}', root,
                    env={"VYX_WERROR": "", **(env or {})})

    def fresh(self, root, *targets, env=None):
        return self.stamps('build_stamp_fresh "$1/build/run-stamps" "$1" "$1/build" ' + " ".join(targets), root,
                           env=env).returncode == 0

    def test_a_stamp_holds_until_something_the_build_reads_changes(self):
        cases = [
            # what is done after the build, whether its stamps still hold
            ("nothing", lambda root: None, True),
            ("the build folder written", lambda root: write(os.path.join(root, "build", "bin", "runeval"), "y"), True),
            ("another build folder written", lambda root: write(os.path.join(root, "build-fuzz", "y.o")), True),
            ("git's own folder written", lambda root: write(os.path.join(root, ".git", "index"), "y"), True),
            ("a source edited", lambda root: write(os.path.join(root, "src", "a.cpp"), "y"), False),
            ("a source added", lambda root: write(os.path.join(root, "src", "new", "c.cpp")), False),
            ("a source removed", lambda root: os.remove(os.path.join(root, "src", "b.cpp")), False),
            ("a source renamed", lambda root: os.rename(os.path.join(root, "src", "b.cpp"),
                                                        os.path.join(root, "src", "c.cpp")), False),
            ("a package installed", lambda root: write(os.path.join(root, "packages"), "y"), False),
        ]
        # A checkout whose path holds a pattern's signs as well, where the
        # build folder must still be told by its path.
        cases += [(done + " (a path of signs)", change, holds) for done, change, holds in cases[1:5:3]]
        for number, (done, change, holds) in enumerate(cases):
            for name in [f"case{number}" + (" [x]*?" if "signs" in done else "")]:
                with self.subTest(done=done, checkout=name):
                    root = self.stamped_checkout(name)
                    change(root)
                    self.assertEqual(self.fresh(root, "programs", "snap"), holds)
                    self.assertEqual(self.fresh(root, "programs"), holds)

    def test_a_target_never_built_or_built_another_way_is_stale(self):
        root = self.stamped_checkout("checkout")
        self.assertTrue(self.fresh(root, "programs"))
        self.assertFalse(self.fresh(root, "programs", "runeval_diagnostic"))
        self.assertFalse(self.fresh(root, "programs", env={"VYX_WERROR": "1"}))


class AsksDpkgOnce(unittest.TestCase):
    def test_the_missing_packages_come_from_one_call(self):
        with tempfile.TemporaryDirectory() as folder:
            calls = os.path.join(folder, "calls")
            write(os.path.join(folder, "bin", "dpkg-query"),
                  '#!/bin/sh\necho call >>"' + calls + '"\n'
                  "printf '%s\\n' 'g++ install ok installed' 'cmake deinstall ok config-files' "
                  "'libgl-dev:amd64 install ok installed' 'openbox install ok unpacked'\n"
                  'echo "dpkg-query: no packages found matching espeak-ng" >&2\nexit 1\n')
            os.chmod(os.path.join(folder, "bin", "dpkg-query"), 0o755)
            result = bash(f'source "{LIB}/packages.sh"; missing_packages g++ cmake libgl-dev openbox espeak-ng',
                          env={"PATH": os.path.join(folder, "bin") + os.pathsep + os.environ["PATH"]})
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout.split(), ["cmake", "openbox", "espeak-ng"])
            with open(calls) as file:
                self.assertEqual(len(file.read().splitlines()), 1)


if __name__ == "__main__":
    unittest.main()
