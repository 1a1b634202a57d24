#!/usr/bin/python3
"""Prints the tests that a ctest run skipped, each with the reason it gave, from the run's
JUnit report (ctest --output-junit): ctest itself names skipped tests but not why.

    skipped-tests.py <report.xml>

A test skipped as a whole gives its reason as the last line of its output; GoogleTest cases
skipped inside a test that ran give theirs after "Skipped", and are listed too."""
import sys
import xml.etree.ElementTree as ElementTree


def gtest_skips(output):
    """(case, reason) for each GoogleTest case skipped in `output`."""
    skips, reason, in_reason = [], [], False
    for line in output.splitlines():
        if line.endswith(": Skipped"):
            reason, in_reason = [], True
        elif line.startswith("[  SKIPPED ] ") and in_reason:
            case = line[len("[  SKIPPED ] "):].split(" (")[0]
            skips.append((case, " ".join(r.strip() for r in reason if r.strip()) or "no reason given"))
            in_reason = False
        elif in_reason:
            reason.append(line)
    return skips


def main():
    lines = []
    for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase"):
        output = case.findtext("system-out") or ""
        name = case.get("name")
        if case.find("skipped") is not None:
            inner = gtest_skips(output)
            if inner:
                lines += [f"{name}: {reason}" for _, reason in inner]
            else:
                last = [line for line in output.splitlines() if line.strip()]
                lines.append(f"{name}: {last[-1].strip() if last else 'no reason given'}")
        else:
            lines += [f"{name}, case {inner}: {reason}" for inner, reason in gtest_skips(output)]
    for line in lines:
        print("  " + line)


main()
