"""./test on a machine that has nothing yet (no python3, no git), from a clone
or an unpacked archive, reaches the set-up, and what runs once the set-up has
installed the packages copes with what is there; the docs' names check reads
an unpacked archive on a machine without git."""
import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# What the stubbed set-up's build step exits with: ./test got that far.
BUILD_REACHED = 42


def bin_without(folder, *left_out):
    """A folder for PATH holding every program of this machine's PATH but
    those whose names start with one of `left_out`."""
    os.makedirs(folder)
    for directory in os.environ["PATH"].split(os.pathsep):
        if not os.path.isdir(directory):
            continue
        for name in os.listdir(directory):
            path = os.path.join(directory, name)
            link = os.path.join(folder, name)
            if name.startswith(left_out) or os.path.lexists(link) or not os.access(path, os.X_OK):
                continue
            os.symlink(path, link)
    return folder


def git(root, *args):
    subprocess.run(["git", "-C", root, "-c", "user.name=t", "-c", "user.email=t@t", *args], check=True,
                   env={**os.environ, "GIT_CONFIG_NOSYSTEM": "1", "GIT_CONFIG_GLOBAL": os.devnull})


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)
    os.chmod(path, mode)


class TestOnANewMachine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def checkout(self, case, installs, clone):
        """A checkout in `case` holding ./test and what it runs, with a set-up
        that logs its calls, on installing "installs" the named programs and
        stops at the build."""
        root = os.path.join(case, "checkout")
        for path in ("test", "scripts/lib/phases.sh", "scripts/check-checkout-unchanged"):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, path), os.path.join(root, path))
        links = "".join(f'ln -s "{shutil.which(name)}" "$VYX_STUB_BIN/{name}"\n' for name in installs)
        write(os.path.join(root, "scripts", "setup"),
              f'#!/bin/sh\necho "setup $*" >>"$VYX_STUB_CALLS"\n'
              f'if [ "$1" = --packages ]; then\n{links}exit 0\nfi\nexit {BUILD_REACHED}\n', 0o755)
        if clone:
            write(os.path.join(root, ".gitignore"), "/build/\n")
            subprocess.run(["git", "init", "-q", root], check=True)
            git(root, "add", "-A")
            git(root, "commit", "-qm", "start")
        return root

    def test_test_reaches_the_set_up_on_a_machine_without_python3_or_git(self):
        cases = [
            # the set-up installs, a clone?, what the checkout check says (None: it checks)
            (["python3", "git"], True, None),
            (["python3", "git"], False, "is not a git checkout git can read"),
            # Were git not to come: the check says so once and the run goes on.
            (["python3"], True, "git is not installed"),
        ]
        for installs, clone, said in cases:
            with self.subTest(installs=installs, clone=clone):
                case = tempfile.mkdtemp(dir=self.folder.name)
                root = self.checkout(case, installs, clone)
                stub_bin = bin_without(os.path.join(case, "bin"), "python", "git")
                calls = os.path.join(case, "calls")
                env = {**os.environ, "PATH": stub_bin, "VYX_STUB_BIN": stub_bin, "VYX_STUB_CALLS": calls}
                env.pop("VYX_PHASE_LOG", None)
                result = subprocess.run([os.path.join(root, "test")], env=env, capture_output=True, text=True,
                                        timeout=60)
                self.assertEqual(result.returncode, BUILD_REACHED, result.stderr)
                with open(calls) as file:
                    self.assertEqual(file.read().splitlines(), ["setup --packages", "setup --no-packages"])
                lines = result.stderr.strip().splitlines()
                if said:
                    self.assertEqual(len(lines), 1, result.stderr)
                    self.assertIn(said, lines[0])
                    self.assertIn("is not checked", lines[0])
                else:
                    self.assertEqual(lines, [])

    def test_the_docs_names_check_reads_an_unpacked_archive_without_git(self):
        root = os.path.join(self.folder.name, "archive")
        write(os.path.join(root, "README.md"), "Run `scripts/tool` and `scripts/no_such_tool`.\n")
        write(os.path.join(root, "scripts", "tool"), "#!/bin/sh\n", 0o755)
        env = {**os.environ, "PATH": bin_without(os.path.join(self.folder.name, "bin"), "git"),
               "PYTHONDONTWRITEBYTECODE": "1"}
        result = subprocess.run([os.path.join(ROOT, "scripts", "check-doc-names"), root], env=env,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout.splitlines()[0], "README.md:1: `scripts/no_such_tool` names nothing in the tree")


if __name__ == "__main__":
    unittest.main()
