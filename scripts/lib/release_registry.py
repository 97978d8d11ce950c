"""Prints the package registry this machine's sources lists name for its own
release's suite (scripts/check-debian13 makes the next release's system from
the same registry), or nothing when none does."""

import glob
import re

with open("/etc/os-release") as file:
    release = dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
codename = release.get("VERSION_CODENAME", "").strip('"')

entries = []  # (registry, suites)
for path in glob.glob("/etc/apt/sources.list") + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    with open(path) as file:
        for line in file:
            words = [w for w in line.split("#")[0].split() if not w.startswith("[")]
            if len(words) >= 3 and words[0] == "deb":
                entries.append((words[1], [words[2]]))
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    with open(path) as file:
        stanzas = re.split(r"\n\s*\n", file.read())
    for stanza in stanzas:
        fields = dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*)$", stanza, re.MULTILINE))
        if "deb" in fields.get("Types", "").split() and fields.get("Enabled", "yes") != "no" and fields.get("URIs"):
            entries.append((fields["URIs"].split()[0], fields.get("Suites", "").split()))

print(next((uri for uri, suites in entries if codename in suites), ""))
