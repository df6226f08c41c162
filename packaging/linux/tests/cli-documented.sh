#!/usr/bin/env bash
# The commands and options that a tool's parser knows, as its --help shows them, are those of its
# manual page and of its bash completion: none missing, none extra. Each command's own --help
# lists its options; -h, -q, -v and --lang, which every command takes, are left out of the
# comparison.
#
#     cli-documented.sh TOOL MANUAL-PAGE COMPLETION
set -euo pipefail
tool=$1 page=$2 completion=$3
name=$(basename "$tool")
common='^(-h|--help|-q|--quiet|-v|--verbose|--lang)$'

# The commands from the usage lines of the tool's --help: the words after its name up to the
# first option or operand ("explain sign" is one command).
commands() {
  "$tool" --help | sed -n "s/^  $name //p" | awk '{
      command = ""
      for (i = 1; i <= NF && $i ~ /^[a-z][a-z-]*$/; i++) command = command (command ? " " : "") $i
      if (command != "") print command
    }' | sort -u
}

# The options of one command, from the first column of its --help.
parser_options() {
  # shellcheck disable=SC2086
  "$tool" $1 --help | grep -E '^  -' | awk '{ print $1 }' | tr ',' '\n' | grep -vE "$common" |
    sort -u
}

# The options in the subsection of the manual page named after the command (".SS sign"), in the
# tag lines of its ".TP" entries.
page_options() {
  awk -v section="$1" '
      /^\.S[SH] / { title = substr($0, 5); gsub(/"/, "", title); gsub(/\\-/, "-", title)
                    inside = (title == section); next }
      inside && tagged { print; tagged = 0; next }
      inside && /^\.TP/ { tagged = 1 }' "$page" |
    sed 's/\\-/-/g' | grep -oE '(^|[ "(|])--?[a-z][a-z0-9-]*' | sed 's/^[ "(|]//' |
    grep -vE "$common" | sort -u
}

page_commands() {
  awk '/^\.SH COMMANDS/ { inside = 1; next } /^\.SH / { inside = 0 }
       inside && /^\.SS / { title = substr($0, 5); gsub(/"/, "", title); gsub(/\\-/, "-", title)
                            print title }' "$page" | sort -u
}

# The options of one command in the completion's case on the command: `sign) options="..."`.
completion_options() {
  sed -nE "s/^ *\"?$1\"?\) options=\"([^\"]*)\".*/\1/p" "$completion" | tr ' ' '\n' |
    grep -E '^-' | grep -vE "$common" | sort -u
}

completion_commands() {
  sed -nE 's/^ *"?([a-z][a-z -]*)"?\) options=.*/\1/p' "$completion" | sort -u
}

failed=0
differ() { # WHAT EXPECTED FOUND
  if [ "$2" != "$3" ]; then
    echo "$name: $1 differ from the parser's:" >&2
    diff <(echo "$2") <(echo "$3") | sed -n 's/^[<>]/  &/p' >&2 || true
    failed=1
  fi
}

known=$(commands)
[ -n "$known" ] || { echo "$name: no commands found in --help" >&2; exit 1; }
differ "the manual page's commands" "$known" "$(page_commands)"
# The completion also has a line for a command that has subcommands (explain) and for none ("").
differ "the completion's commands" "$known" \
  "$(comm -12 <(echo "$known") <(completion_commands))"
differ "the completion's commands (none missing)" "" \
  "$(comm -23 <(echo "$known") <(completion_commands))"
while IFS= read -r command; do
  options=$(parser_options "$command")
  differ "the options of \"$command\" in the manual page" "$options" "$(page_options "$command")"
  differ "the options of \"$command\" in the completion" "$options" \
    "$(completion_options "$command")"
done <<<"$known"
exit "$failed"
