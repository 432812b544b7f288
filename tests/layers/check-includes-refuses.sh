# The include check passes on an unchanged copy of the sources and refuses each way of
# climbing below, written into one file of the copy; a lookalike that does not climb
# passes.
#   check-includes-refuses.sh CHECK SOURCES SCRATCH
set -euo pipefail
check=$1 sources=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch"
cp -R "$sources" "$scratch/src"
"$check" "$scratch/src" >/dev/null || { echo "the check refuses the unchanged sources"; exit 1; }

bad_file=$scratch/src/platform/core/Climbs.h
climbing=(
  '#include "../../app/AppSettings.h"'
  '  #  include "../core/Engine.h"'
  '#include "game/../app/AppSettings.h"'
  '#include <../app/AppSettings.h>'
  '#include_next "../Engine.h"'
)
failed=0
for line in "${climbing[@]}"; do
  printf '#pragma once\n%s\n' "$line" >"$bad_file"
  if output=$("$check" "$scratch/src"); then
    echo "not refused: $line"
    failed=1
  elif ! grep -q "platform/core/Climbs.h:2:" <<<"$output"; then
    echo "refused without naming the file and line: $line"
    printf '%s\n' "$output"
    failed=1
  fi
done

not_climbing=(
  '#include "platform/core/Engine.h"'
  '#include "game/ui/..Dotted.h"'
  '// #include "../app/AppSettings.h" was the old way'
)
for line in "${not_climbing[@]}"; do
  printf '#pragma once\n%s\n' "$line" >"$bad_file"
  "$check" "$scratch/src" >/dev/null || { echo "refused though it does not climb: $line"; failed=1; }
done
rm -rf "$scratch"
exit $failed
