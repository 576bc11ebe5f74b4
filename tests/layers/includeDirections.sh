#!/bin/sh
# Fails when a source file includes a header of a layer above its own or of
# a sibling screen folder. The build's include paths refuse most of these;
# this also catches a header that no file of its own layer compiles.
#   includeDirections.sh SOURCE_DIR
src=${1:?usage: includeDirections.sh SOURCE_DIR}
status=0
check() {
  folder=$1
  shift
  allowed=$*
  [ -d "$src/$folder" ] || return 0
  grep -rnoE '#include "[A-Za-z]+/' "$src/$folder" | while IFS= read -r hit; do
    target=${hit##*#include \"}
    target=${target%/}
    case " $allowed " in *" $target "*) ;; *) echo "$hit: $folder may not include $target/" ;; esac
  done
}
screens="shell study quiz exams lookup essays"
out=$(
  check engine engine
  check platform engine platform
  check core engine core
  check lib engine core lib
  for s in $screens; do check "$s" engine core lib "$s"; done
)
if [ -n "$out" ]; then
  echo "$out"
  status=1
fi
exit $status
