#!/usr/bin/env python3
"""The documentation's path check (scripts/check-doc-paths) on a small tree:
which words it takes for paths, and that it names exactly the ones that name
nothing, with their page and line."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-doc-paths")

FILES = ["src/a.h", "src/posix/os.cpp", "scripts/run.sh", "cmake/t.cmake", "docs/other.md"]

# One case a line: the README's text, and the path the check must name (None: nothing).
README_CASES = [
    ("a file: `src/a.h`", None),
    ("a directory: `src/`, `src/posix`, `src/…`", None),
    ("a missing file: `src/b.h`", "src/b.h"),
    ("a missing directory: `lib/…`", "lib/…"),
    ("a bare source name anywhere in the tree: `os.cpp`", None),
    ("a bare source name nowhere: `gone.cpp`", "gone.cpp"),
    ("a command: `bash scripts/run.sh --json`", None),
    ("a command naming nothing: `bash scripts/ran.sh`", "scripts/ran.sh"),
    ("an option's value: `-DCMAKE_TOOLCHAIN_FILE=cmake/t.cmake`", None),
    ("an option's missing value: `-DCMAKE_TOOLCHAIN_FILE=cmake/u.cmake`", "cmake/u.cmake"),
    ("a key file: `@src/a.h`, `@key.pub`", None),
    ("not paths: `SX_URL`, `--json`, `config.json`, `x.json.lock`, `NIMBREL_HOME`", None),
    ("the machine's: `/etc/ssl/certs`, `~/.nimbrel`, `$HOME/x/y.h`", None),
    ("placeholders and URLs: `<dir>/posix`, `<build dir>/x.log`, `SX_URL=https://h:1/v1`, `host:port/api/`", None),
    ("build outputs: `build/stratoline`, `build-windows/build/stratoline.exe`", None),
    ("a link: [other](docs/other.md), [part](docs/other.md#a-part)", None),
    ("a broken link: [gone](docs/gone.md)", "docs/gone.md"),
    ("links that are no files: [web](https://example.com/a/b), [here](#a-part), [mail](mailto:a@b)", None),
    ("a link out of the tree: [out](../outside.md)", "../outside.md"),
    ("[label]: docs/none.md", "docs/none.md"),
]


class DocPathsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.tmp.name, "repo")
        for f in FILES:
            path = os.path.join(self.root, f)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as out:
                out.write("x\n")
        # A file beside the tree, for the link that leaves it.
        with open(os.path.join(self.tmp.name, "outside.md"), "w") as out:
            out.write("x\n")

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.root, name), "w", encoding="utf-8") as out:
            out.write(text)

    def run_check(self):
        r = subprocess.run([sys.executable, CHECKER, self.root], capture_output=True, text=True)
        flagged = [line for line in r.stdout.splitlines() if line.count(": ") >= 1 and line.split(":", 1)[0].endswith(".md")]
        return r.returncode, flagged

    def test_cases_of_the_readme(self):
        # Each case on its own paragraph, so that its line is known.
        text = "\n\n".join(case for case, _ in README_CASES) + "\n"
        self.write("README.md", text)
        status, flagged = self.run_check()
        expected = [f"README.md:{2 * i + 1}: {path}" for i, (_, path) in enumerate(README_CASES) if path]
        self.assertEqual(flagged, expected)
        self.assertEqual(status, 1)

    def test_code_blocks_and_spans_over_a_line_end(self):
        self.write(
            "README.md",
            textwrap.dedent(
                """\
                Fenced:

                ```
                cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=cmake/t.cmake
                bash scripts/gone.sh
                ```

                Indented after a blank line:

                    bash scripts/run.sh
                    bash scripts/lost.sh

                A paragraph whose span runs over the line end, `bash
                scripts/away.sh`, and whose indented continuation is prose:
                    and/or this.
                """
            ),
        )
        status, flagged = self.run_check()
        self.assertEqual(
            flagged,
            ["README.md:5: scripts/gone.sh", "README.md:11: scripts/lost.sh", "README.md:13: scripts/away.sh"],
        )
        self.assertEqual(status, 1)

    def test_pages_of_docs_read_links_from_their_own_directory(self):
        self.write("README.md", "See [other](docs/other.md).\n")
        self.write(
            "docs/other.md",
            "Up: [readme](../README.md), beside: [self](other.md), code from the root: `src/a.h`.\n\n"
            "Not from the page's directory: [a](src/a.h)\n",
        )
        status, flagged = self.run_check()
        self.assertEqual(flagged, ["docs/other.md:3: src/a.h"])
        self.assertEqual(status, 1)

    def test_a_tree_whose_paths_all_exist_passes(self):
        self.write("README.md", "`src/a.h`, [other](docs/other.md), `bash scripts/run.sh`\n")
        self.write("docs/other.md", "[readme](../README.md)\n")
        status, flagged = self.run_check()
        self.assertEqual(flagged, [])
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
