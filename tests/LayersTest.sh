#!/usr/bin/env bash
# The program's parts keep to their places, read from the sources:
# - the platforms (desktop/, platform/, web/) reach the program only through the form and the
#   tables: none includes the headers of the program's state and routines, nor reaches for the
#   form, its window or its lesson past the form it holds;
# - the picture's look is the style table's (program/Style.h): no other file of program/ but the
#   controls' design values (program/Design.h, program/Controls.h) writes a colour, a pen's width or a mark's radius;
# - the mathematics (program/Construction.*, program/Exact.*, program/Mechanics.*) draws nothing.
# Each line that breaks a rule is named.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
failed=0

# $1: what the lines break; then grep's pattern and files.
refuse() {
  local rule=$1 pattern=$2
  shift 2
  local found
  found=$(grep -nE "$pattern" "$@" 2>/dev/null)
  if [ -n "$found" ]; then
    echo "$rule:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}

platforms=$(find desktop platform web -name '*.cpp' -o -name '*.h' | sort)
state_headers='Captions|Centres|Construction|ConstructionPicture|Drag|Exact|Focus|GoVerdict|Lesson|Mechanics|Touch|Vertices'
# shellcheck disable=SC2086
refuse "a platform includes the program's state or routines" "#include \"program/($state_headers)\.h\"" $platforms
# shellcheck disable=SC2086
refuse "a platform reaches past the form it holds" '(\bFormMain->|pondrel::FormMain\b|\bWindow\(\)\.|\bLesson\(\))' $platforms

drawing=$(find program -name '*.cpp' -o -name '*.h' | grep -vE '^program/(Style|Design|Controls)\.h$' | sort)
# shellcheck disable=SC2086
refuse "a colour, pen or radius outside the style table" \
  '\b0x[0-9A-Fa-f]{6}\b|core::cl[A-Z]|SetPenWidth\([0-9]|Circle[A-Za-z]*\([^)]*[0-9]\.[0-9]|constexpr [^=(]*(Colou?r|Pen|Radius|Reach|Margin|Band|LineGap)[A-Za-z]*(\[\])? *=' \
  $drawing

refuse "the mathematics draws" \
  '#include "(core/(Canvas|Image|Font)|surface/(Image|MivoImage)[A-Z]*|program/(Style|ConstructionPicture|Captions|Centres))\.h"|MivoImage|Canvas\(' \
  program/Construction.h program/Construction.cpp program/Exact.h program/Exact.cpp program/Mechanics.h \
  program/Mechanics.cpp

exit $failed
