"""The namespace-scope inline variables the sources define, read from the text.

An inline variable (`inline constexpr UINT IDC_NAME = 3102;`) has one
definition in the whole program: two sources that define one name with two
values breach the one-definition rule, and nothing in the objects shows it
when the name is used by value (`GetDlgItem(IDC_NAME)`), for the compiler
folds the value in and emits no data. So this reads the definitions from the
sources themselves: every inline variable at namespace scope, by its
qualified name, with its type and value as written. A name written two ways is
a breach; a value written two ways that means the same (`16`, `0x10`) is one
to write once anyway.

Comments, string literals and preprocessor lines are read as such, so braces
in them never open a scope; both branches of a conditional are read.
Variables of an unnamed namespace, or declared `static`, are each source's
own and left out, as are those of class and function scope. A variable
template is read with its template head, behind attributes too. A macro
whose text holds `inline` would write definitions no reader of the text
sees: it is a form the project does not allow, and is reported as such.
A variable template's constraint (`requires ...`) is read with its head,
and a macro among the specifiers (an export macro) is passed over as an
attribute is. The specifiers are read on either side of the type
(`int constexpr inline kX`), as C++ allows, and the type is written after
them whatever their order.
"""

import re

TOKEN = re.compile(
    r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<string>(?:u8|[uUL])?R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
              |(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"
              |(?:u8|[uUL])?'(?:\\.|[^'\\\n])*')
  | (?P<word>[A-Za-z_]\w*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<symbol>::|->|.)
    """,
    re.MULTILINE | re.DOTALL | re.VERBOSE,
)
OPENING = {"(": ")", "[": "]", "{": "}"}


def tokens(text):
    """Yields (token, line) of the C++ text, comments and directives left out."""
    line = 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup != "delimiter" else "string"
        if kind not in ("space", "comment", "directive"):
            yield match.group(), line
        line += match.group().count("\n")


class Definition:
    def __init__(self, name, text, path, line):
        self.name, self.text, self.path, self.line = name, text, path, line

    def where(self):
        return f"{self.path}:{self.line}"


def _statement(items, start):
    """(the index just past the statement at `start`, whether it is a
    function's definition): a statement ends at its `;` at depth 0, a
    function's definition at its body's closing brace. A constructor's
    initializers (`: width{8}, height(2)`) come between its parameters and
    its body: there a brace after a name opens an initializer, and one after
    an initializer the body."""
    depth, i = 0, start
    initialized = trailing_return = initializers = False
    while i < len(items):
        token = items[i][0]
        if depth == 0:
            if token == ";":
                return i + 1, False
            if token == "=":
                initialized = True
            elif token == "->":
                trailing_return = True
            elif token == ":" and not initialized and items[i - 1][0] in (")", "noexcept"):
                initializers = True
            elif token == "{" and not initialized and (
                    trailing_return or items[i - 1][0] in (")", "const", "noexcept", "override", "final")
                    or (initializers and items[i - 1][0] in ("}", "..."))):
                return _matching(items, i) + 1, True
        if token in OPENING:
            depth += 1
        elif token in (")", "]", "}"):
            depth -= 1
        i += 1
    return i, False


def _matching(items, i):
    depth = 0
    while i < len(items):
        if items[i][0] in OPENING:
            depth += 1
        elif items[i][0] in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return i


def _declarators(words):
    """Splits a declaration's tokens at its top-level commas."""
    parts, depth, current = [], 0, []
    for token in words:
        if token in OPENING or token == "<":
            depth += 1
        elif token in (")", "]", "}", ">"):
            depth -= 1
        if token == "," and depth == 0:
            parts.append(current)
            current = []
        else:
            current.append(token)
    parts.append(current)
    return parts


def _variables(statement, head=()):
    """(name, written) of each variable an inline declaration defines; the
    type is the first declarator's, written with each, after the template
    head `head` of a variable template. A specialization's name carries its
    arguments (`kSize<int>`)."""
    words = [t for t in statement if t not in ("inline", "constexpr", "extern")]
    if words and words[-1] == ";":
        words = words[:-1]
    found, type_words = [], None
    for part in _declarators(words):
        # The name is the last word before the initializer or array bounds.
        end = next((i for i, t in enumerate(part) if t in ("=", "{", "[", "(")), len(part))
        arguments = []
        if end > 1 and part[end - 1] == ">" and "<" in part[:end]:
            opening = end - 1 - part[end - 1::-1].index("<")
            arguments, end = part[opening:end], opening
        if end == 0 or not re.match(r"[A-Za-z_]", part[end - 1]):
            continue
        if type_words is None:
            type_words = part[:end - 1]
        found.append((part[end - 1] + "".join(arguments), " ".join(list(head) + type_words + part[end + len(arguments):])))
    return found


def _past_attribute(items, i):
    """The index past the attribute at `i` (`[[...]]`, `alignas(...)`,
    `__attribute__((...))`, `__declspec(...)`), or `i` when there is none."""
    token = items[i][0]
    if token == "[" and i + 1 < len(items) and items[i + 1][0] == "[":
        return _matching(items, i) + 1
    if token in ("alignas", "__attribute__", "__declspec") and i + 1 < len(items) and items[i + 1][0] == "(":
        return _matching(items, i + 1) + 1
    return i


def _past_angles(items, i):
    """The index past the angle brackets opened at `i`; a `>` inside
    parentheses or braces closes nothing."""
    angles = nested = 0
    while i < len(items):
        token = items[i][0]
        if token in OPENING:
            nested += 1
        elif token in (")", "]", "}"):
            nested -= 1
        elif nested == 0 and token == "<":
            angles += 1
        elif nested == 0 and token == ">":
            angles -= 1
            if angles == 0:
                return i + 1
        i += 1
    return i


def _past_template_head(items, i):
    """The index past the template head `template <...>` at `i`, and past its
    constraint (`requires ...`) when it has one."""
    i = _past_angles(items, i + 1)
    if i < len(items) and items[i][0] == "requires":
        i = _past_constraint(items, i + 1)
    return i


def _past_constraint(items, i):
    """The index past the constraint that starts at `i`: primaries (a
    parenthesized expression, a requires-expression, a concept's name with its
    arguments) joined by && and ||."""
    while i < len(items):
        token = items[i][0]
        if token == "(":
            i = _matching(items, i) + 1
        elif token == "requires":
            i += 1
            if i < len(items) and items[i][0] == "(":
                i = _matching(items, i) + 1
            if i < len(items) and items[i][0] == "{":
                i = _matching(items, i) + 1
        else:
            while i < len(items) and (items[i][0] == "::" or re.match(r"[A-Za-z_]", items[i][0])):
                i += 1
            if i < len(items) and items[i][0] == "<":
                i = _past_angles(items, i)
        if i + 1 < len(items) and items[i][0] == items[i + 1][0] and items[i][0] in ("&", "|"):
            i += 2
        else:
            return i
    return i


SPECIFIERS = ("inline", "constexpr", "constinit", "const", "static", "extern", "thread_local")
# A macro's name as the project writes one (`VYX_EXPORT`, `Q_DECL_EXPORT`).
MACRO_NAME = re.compile(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+|[A-Z]{2,}")


def _past_macros(items, i):
    """The index past the macros at `i` (with their arguments) that stand
    among a declaration's specifiers, as an export macro does before
    `inline`; `i` when none stands there: a name in capitals followed by no
    specifier, or with no type after it, is a type or the variable's name
    (`UINT constexpr inline kX`)."""
    j = i
    while j < len(items) and MACRO_NAME.fullmatch(items[j][0]):
        j += 1
        if j < len(items) and items[j][0] == "(":
            j = _matching(items, j) + 1
    if j > i and j < len(items) and (items[j][0] in SPECIFIERS or _past_attribute(items, j) > j) \
            and _names_before_declarator(items, j) >= 2:
        return j
    return i


# Words that begin no type: a declaration holding one is no variable's.
NOT_A_TYPE = {"operator", "struct", "class", "union", "enum", "using", "typedef", "namespace", "template",
              "static_assert", "friend", "concept", "requires", "decltype", "asm", "export", "return"}


def _names_before_declarator(items, i):
    """How many names (a type's, the variable's) stand from `i` to the
    first declarator's end, specifiers, attributes and macros with
    arguments left out."""
    count = 0
    while i < len(items):
        token = items[i][0]
        if token in SPECIFIERS or token in ("::", "*", "&"):
            i += 1
        elif _past_attribute(items, i) > i:
            i = _past_attribute(items, i)
        elif token == "<":
            i = _past_angles(items, i)
        elif MACRO_NAME.fullmatch(token) and i + 1 < len(items) and items[i + 1][0] == "(":
            i = _matching(items, i + 1) + 1
        elif re.match(r"[A-Za-z_]", token) and token not in NOT_A_TYPE:
            count += 1
            i += 1
        else:
            break
    return count


def _specifiers_and_type(items, i):
    """(the index past the first declarator's name, the specifiers in order,
    the type's and the name's tokens in order) of the declaration whose
    specifiers start at `i`. Specifiers may stand on either side of the type
    (`int constexpr inline kX`), with attributes and macros among them."""
    specifiers, written = [], []
    while i < len(items):
        token = items[i][0]
        if token in SPECIFIERS:
            specifiers.append(token)
            i += 1
        elif _past_attribute(items, i) > i:
            i = _past_attribute(items, i)
        elif _past_macros(items, i) > i:
            i = _past_macros(items, i)
        elif token == "<" and written and re.match(r"[A-Za-z_]", written[-1]) and written[-1] != "operator":
            end = _past_angles(items, i)
            written += [t for t, _ in items[i:end]]
            i = end
        elif token in ("::", "*", "&") or (re.match(r"[A-Za-z_]", token) and token not in NOT_A_TYPE):
            written.append(token)
            i += 1
        else:
            break
    return i, specifiers, written


# What comes before a declaration at namespace scope: the file's start, the end
# of a statement or of a scope, or a macro's call without a semicolon.
STATEMENT_START = (None, ";", "{", "}", ")")


def definitions(path, text):
    """The namespace-scope inline variables `text` (the source at `path`) defines."""
    items = list(tokens(text))
    found = []
    scopes = []  # (namespace name, or None for a class's or function's scope; whether internal)
    parens = 0
    i = 0
    while i < len(items):
        token, line = items[i]
        previous = items[i - 1][0] if i else None
        at_namespace_scope = all(name is not None for name, _ in scopes) and parens == 0
        statement_start = at_namespace_scope and previous in STATEMENT_START
        attribute_first = statement_start and _past_attribute(items, i) > i
        macro_first = statement_start and _past_macros(items, i) > i
        if token in ("(", "[") and not attribute_first:
            parens += 1
        elif token in (")", "]"):
            parens -= 1
        elif token == "namespace" and at_namespace_scope:
            j = i + 1
            names = []
            while j < len(items) and items[j][0] not in ("{", ";", "="):
                if items[j][0] not in ("::", "inline"):
                    names.append(items[j][0])
                j += 1
            if j < len(items) and items[j][0] == "{":
                scopes.append(("::".join(names) or "(unnamed)", not names))
            i = j + 1
            continue
        elif token == "extern" and i + 2 < len(items) and items[i + 1][0].startswith('"') and items[i + 2][0] == "{":
            scopes.append(("", False))
            i += 3
            continue
        elif token == "{":
            scopes.append((None, False))
        elif token == "}":
            if scopes:
                scopes.pop()
        elif statement_start and (token in SPECIFIERS or token == "template" or attribute_first or macro_first
                                  or (re.match(r"[A-Za-z_]", token) and token not in NOT_A_TYPE)):
            # A template head, then attributes, specifiers, the type and,
            # among them, macros, in any order.
            head = []
            j = i
            if token == "template":
                j = _past_template_head(items, i)
                head = [t for t, _ in items[i:j]]
            j, specifiers, written = _specifiers_and_type(items, j)
            if "inline" in specifiers and j < len(items) and items[j][0] != "namespace":
                end, is_function = _statement(items, j)
                if not is_function and "static" not in specifiers and not any(internal for _, internal in scopes):
                    namespace = "::".join(name for name, _ in scopes if name)
                    for name, text in _variables(specifiers + written + [t for t, _ in items[j:end]], head):
                        qualified = f"{namespace}::{name}" if namespace else name
                        found.append(Definition(qualified, text, path, line))
                i = end
                continue
            if j > i and token != "template":
                i = j
                continue
        i += 1
    return found


MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)((?:\\\n|[^\n])*)", re.MULTILINE)


def macros_writing_inline(path, text):
    """The macros of `text` whose replacement holds `inline`: what they write
    is read by no one, so they are a form the project does not allow."""
    return [Definition(match.group(1), match.group(0).strip(), path, text.count("\n", 0, match.start()) + 1)
            for match in MACRO.finditer(text) if re.search(r"\binline\b", match.group(2))]


def breaches(sources):
    """(the names defined two ways as [(name, {written: [definitions]})], how
    many definitions were read, the macros that write `inline`) of
    `sources`, an iterable of (path, text)."""
    by_name, count, refused = {}, 0, []
    for path, text in sources:
        for definition in definitions(path, text):
            by_name.setdefault(definition.name, {}).setdefault(definition.text, []).append(definition)
            count += 1
        refused += macros_writing_inline(path, text)
    return sorted((name, held) for name, held in by_name.items() if len(held) > 1), count, refused
