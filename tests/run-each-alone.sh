#!/usr/bin/env bash
# Runs each test of a test program that GTEST_FILTER selects in a process of its own, one after
# the other, and exits 1 when one of them failed (or none was found). A walk that forks at each
# of its points then forks a process that has run nothing before it: a sanitized process keeps
# the memory earlier tests freed, and every fork copies the page tables of all of it.
#
#   tests/run-each-alone.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
program="$1"
shift
mapfile -t names < <("$program" --gtest_list_tests | awk '/^[^ ]/ { suite = $1; next } /^  / { print suite $1 }')
if [ ${#names[@]} -eq 0 ]; then
  echo "no test of $program matches ${GTEST_FILTER:-*}" >&2
  exit 1
fi
status=0
for name in "${names[@]}"; do
  "$program" --gtest_filter="$name" "$@" || status=1
done
exit "$status"
