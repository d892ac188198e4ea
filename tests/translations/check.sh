#!/usr/bin/env bash
# The French and German translations against the sources as they stand: lupdate on a copy of
# each .ts file, then lrelease. Fails when a text of the window has no translation yet (new or
# unfinished) or a translation no longer matches any text (obsolete).
# $1: the source tree; $2, $3: lupdate and lrelease.
set -euo pipefail
tree=$1
lupdate=${2:-lupdate}
lrelease=${3:-lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for lang in fr de; do
    ts="$work/orvane_$lang.ts"
    cp "$tree/translations/orvane_$lang.ts" "$ts"
    out=$(cd "$tree" && "$lupdate" -I . -locations none app ui net -ts "$ts" 2>&1)
    echo "$out"
    # "Found 412 source text(s) (3 new and 409 already existing)"
    new=$(sed -n 's/.*(\([0-9]*\) new and [0-9]* already existing).*/\1/p' <<<"$out" | head -n1)
    # "Kept 2 obsolete entries"
    obsolete=$(sed -n 's/.*Kept \([0-9]*\) obsolete entr.*/\1/p' <<<"$out" | head -n1)
    out=$("$lrelease" "$ts" -qm "$work/orvane_$lang.qm" 2>&1)
    echo "$out"
    # "Generated 410 translation(s) (410 finished and 0 unfinished)"
    line=$(grep -E '\([0-9]+ finished and [0-9]+ unfinished\)' <<<"$out" || true)
    if [[ -z $line || -z $new ]]; then
        echo "translations: $lang: lupdate or lrelease said nothing readable" >&2
        failed=1
        continue
    fi
    unfinished=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$line")
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$out" | head -n1)
    if ((new + ${obsolete:-0} + unfinished + ${untranslated:-0} > 0)); then
        echo "translations: $lang: $new new, ${obsolete:-0} obsolete, $unfinished unfinished, ${untranslated:-0} untranslated" >&2
        if ((${obsolete:-0} > 0)); then
            grep -B2 -A2 'type="vanished"\|type="obsolete"' "$ts" | grep '<source>' >&2 || true
        fi
        grep -A1 '<source>' "$ts" | grep -B1 'type="unfinished"' | grep '<source>' >&2 || true
        failed=1
    fi
done
exit $failed
