#!/usr/bin/env python3
"""What the compiler read for each object of a build, as the build recorded
it: ninja's log of each object's dependencies, the list the compiler itself
wrote (its source, every header however it was reached: an include folder,
-include, a generated header), with what the precompiled header it used
read. The checks that must see what was compiled, not what the text says,
read it here.

A program's objects are its link's inputs and those of every archive or
library the build made that it links; what the build did not make (the
system's libraries) is no object of the project. A program or object the
build does not know, or an object whose list is missing or older than the
object, cannot be read: a build that did not record what it compiled says
nothing of what came into it.

    scripts/lib/objects_read.py BUILD PROGRAM...
        prints "PROGRAM<TAB>OBJECT<TAB>FILE" for each file each object each
        PROGRAM (a path) links read, as an absolute path with symbolic links
        followed (a header reached through a link the build made is the
        file it links to); BUILD is the folder
        of build.ninja. A program that cannot be read is said on the error
        output ("what PROGRAM carries cannot be read: ..."), and the status
        is 1.
"""

import os
import subprocess
import sys


class Unreadable(Exception):
    pass


def _ninja(build, *arguments):
    done = subprocess.run(["ninja", "-C", build, "-t", *arguments], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr.strip()


_queried = {}


def query(build, targets):
    """{target: (explicit inputs, implicit inputs)} of the edges that make
    `targets`; a target no edge makes (a source, a system library) has
    none. Order-only inputs are built before, never read or linked. Each
    node is asked of ninja once."""
    known = _queried.setdefault(build, {})
    asked = [target for target in dict.fromkeys(targets) if target not in known]
    for start in range(0, len(asked), 500):
        found = {}
        status, out, err = _ninja(build, "query", *asked[start:start + 500])
        if status != 0:
            raise Unreadable(f"the build in {build} does not know it: {err}")
        target, section = None, None
        for line in out.splitlines():
            if not line.startswith(" "):
                target, section = line[:-1] if line.endswith(":") else line, None
                found[target] = ([], [])
            elif not line.startswith("    "):
                section = line.strip().split(":")[0]
            elif section == "input":
                item = line.strip()
                if item.startswith("| "):
                    found[target][1].append(item[2:])
                elif not item.startswith("|| "):
                    found[target][0].append(item)
        known.update(found)
    return {target: known[target] for target in targets}


def objects_of(build, programs):
    """{program: the objects it links, directly or through the archives and
    libraries the build made} of `programs` (targets of the build)."""
    links = {}  # node: the nodes the build made that it links
    level = list(programs)
    while level:
        inputs = {node: explicit + implicit for node, (explicit, implicit) in query(build, level).items()}
        below = sorted({node for nodes in inputs.values() for node in nodes} - set(links) - set(inputs))
        made = {node for node, (explicit, implicit) in query(build, below).items() if explicit or implicit}
        for node, nodes in inputs.items():
            links[node] = [input_node for input_node in nodes if input_node in made or input_node in links]
        level = sorted(node for node in made if not node.endswith(".o") and node not in links)
    found = {}
    for program in programs:
        objects, waiting, seen = set(), [program], set()
        while waiting:
            node = waiting.pop()
            if node in seen:
                continue
            seen.add(node)
            if node.endswith(".o"):
                objects.add(node)
            else:
                waiting += links.get(node, [])
        found[program] = objects
    return found


def compiled(build):
    """Every object (and precompiled header) the build compiles: the
    outputs of its compile edges."""
    status, out, err = _ninja(build, "targets", "all")
    if status != 0:
        raise Unreadable(f"the build in {build} cannot be listed: {err}")
    found = []
    for line in out.splitlines():
        path, _, rule = line.rpartition(": ")
        if rule.startswith(("CXX_COMPILER__", "C_COMPILER__")):
            found.append(path)
    return found


def dependencies(build, targets):
    """{target: [files, as absolute paths, symbolic links followed]} from the
    build's log of what each of `targets` read, with what the precompiled
    header each used read; Unreadable for a target whose list is missing or
    stale. A header reached through a link the build made (in its own
    folder, under a name of a folder there) is the file the link names."""
    found = {}
    resolved = {}
    for start in range(0, len(targets), 500):
        part = targets[start:start + 500]
        status, out, err = _ninja(build, "deps", *part)
        target = None
        for line in out.splitlines():
            if line and not line.startswith(" "):
                target, _, state = line.partition(": ")
                if not state.startswith("#deps") or "(VALID)" not in state:
                    raise Unreadable(f"the build holds no current list of what {target} read ({state}): "
                                     "build it again")
                found[target] = []
            elif line.strip() and target:
                path = line.strip()
                if path not in resolved:
                    resolved[path] = os.path.realpath(os.path.join(build, path))
                found[target].append(resolved[path])
        missing = [target for target in part if target not in found]
        if status != 0 or missing:
            raise Unreadable(f"the build holds no list of what {', '.join(missing[:3]) or 'its objects'} read; "
                             f"build it first {err}".strip())
    # A precompiled header comes in as the object's input, not in its list.
    precompiled = {target: [node for node in implicit if node.endswith(".gch")]
                   for target, (_, implicit) in query(build, list(targets)).items()}
    headers = sorted({header for found_headers in precompiled.values() for header in found_headers} - set(targets))
    read = dependencies(build, headers) if headers else {}
    for target in targets:
        for header in precompiled.get(target, []):
            found[target] += read.get(header, found.get(header, []))
    return found


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    build, programs = os.path.abspath(arguments[0]), arguments[1:]
    targets = {program: os.path.relpath(os.path.abspath(program), build) for program in programs}
    try:
        objects = objects_of(build, list(targets.values()))
        read = dependencies(build, sorted({node for nodes in objects.values() for node in nodes}))
    except Unreadable as error:
        # Each program is asked alone, to tell which cannot be read.
        if len(programs) > 1:
            return max(main([arguments[0], program]) for program in programs)
        print(f"what {programs[0]} carries cannot be read: {error}", file=sys.stderr)
        return 1
    status = 0
    for program, target in targets.items():
        if not objects[target]:
            print(f"what {program} carries cannot be read: the build in {build} links no object of its own "
                  "into it", file=sys.stderr)
            status = 1
        for compiled_object in sorted(objects[target]):
            for path in read[compiled_object]:
                print(f"{program}\t{compiled_object}\t{path}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
