# shellcheck shell=bash
# What scripts/package-debian.sh and scripts/package-windows.sh share: sourced by them.

# The checks: each runs in a subshell that stops at its first failing command; a failed one is
# named and the script goes on to the next.
failed_checks=()
check() { # NAME FUNCTION
  echo "== $1"
  set +e
  (set -e; "$2")
  local status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "$(basename "$0"): check failed: $1" >&2
    failed_checks+=("$1")
  fi
}
finish() { # WHAT
  if [ ${#failed_checks[@]} -gt 0 ]; then
    echo "$(basename "$0"): $1: ${#failed_checks[@]} checks failed:" >&2
    printf '  %s\n' "${failed_checks[@]}" >&2
    exit 1
  fi
}

# Each program opens the file named on its command line; the picture is taken once its main
# window is shown. Needs $scratch, a folder of the caller's.
picture() {
  local title=$1 picture=$2
  shift 2
  mkdir -p -m 700 "$scratch/runtime"
  XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -euc '
    title=$1 picture=$2
    shift 2
    "$@" &
    program=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    sleep 1
    scrot --overwrite "$picture"
    # Wine'"'"'s loader may have handed the program over and ended already.
    kill "$program" 2>/dev/null || true
    wait "$program" || true
  ' picture "$title" "$picture" "$@"
  echo "picture: $picture"
}
