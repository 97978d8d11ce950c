"""The start-up script waits for a window as long as it takes, up to its
limit, and says which of the two ended the wait when no window came."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench"))
import startup  # noqa: E402


def process_writing(script):
    # Standard input stays open and unwritten: a script reading it waits forever.
    return subprocess.Popen([sys.executable, "-c", script], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


class WaitingForTheWindow(unittest.TestCase):
    def wait(self, script, limit):
        process = process_writing(script)
        try:
            return startup.stamp_of(process, limit)
        finally:
            process.kill()
            process.wait()

    def test_the_stamp_is_found_after_other_lines(self):
        script = ("import sys; print('a warning', file=sys.stderr, flush=True); "
                  "print('vyx-first-window 1234', file=sys.stderr)")
        self.assertEqual(self.wait(script, 60), 1234)

    def test_a_process_ending_without_a_window_says_so_with_its_last_words(self):
        with self.assertRaises(startup.NoWindow) as ended:
            self.wait("import sys; print('cannot open display', file=sys.stderr); sys.exit(3)",
                      60)
        self.assertIn("ended (status 3) without showing a window", str(ended.exception))
        self.assertIn("cannot open display", str(ended.exception))

    def test_the_limit_says_it_was_reached(self):
        with self.assertRaises(startup.NoWindow) as late:
            self.wait("import sys; sys.stdin.read()", 0.2)
        self.assertIn("showed no window within 0.2 s (the limit", str(late.exception))


if __name__ == "__main__":
    unittest.main()
