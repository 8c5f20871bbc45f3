#!/usr/bin/env bash
# Runs under xvfb-run: starts the Showcase, shoots the main window, opens the first Meter demo
# and the Knob demo with their navigation buttons, and closes the program.
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
"$program" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# The name is a regular expression; a loaded machine may take long to show a window.
find_window() {
    for _ in $(seq 1 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}
shoot() { xwd -silent -id "$1" > "$shots/$2.xwd"; }
# A button of the navigation panel by its top in twips (15 to a pixel), at its centre.
click_button() {
    local win=$1 top=$2 height=$3
    xdotool mousemove --window "$win" $(( (645 + 915) / 15 )) $(( (top + height / 2) / 15 )) click 1
}
# Clicks a navigation button until the form it opens is shown: a program still busy starting
# on a loaded machine may miss a click. Prints the new window's id.
open_form() {
    local win=$1 top=$2 height=$3 name=$4 id
    for _ in $(seq 1 24); do
        click_button "$win" "$top" "$height"
        for _ in $(seq 1 50); do
            id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.1
        done
    done
    echo "no window named $name after its button was clicked" >&2
    return 1
}
main=$(find_window "控件包简介")
sleep 2
shoot "$main" smoke_main
meter=$(open_form "$main" 1065 255 "圆形仪表 ActiveX GDI\\+ 控件演示")
sleep 2
shoot "$meter" smoke_meter1
knob=$(open_form "$meter" 6840 255 "旋钮 ActiveX GDI\\+ 控件演示")
sleep 2
shoot "$knob" smoke_knob_a
shoot "$knob" smoke_knob_b
# The knobs move on their timer once the Knob library is registered: shoot again until the
# picture changes (a loaded machine may paint late), for a minute at most.
if [ -n "${VGK_REGISTRY:-}" ] && [ -f "$VGK_REGISTRY/ProgID/vgkknob.knob.progid" ]; then
    moved=0
    for _ in $(seq 1 120); do
        sleep 0.5
        shoot "$knob" smoke_knob_b
        cmp -s "$shots/smoke_knob_a.xwd" "$shots/smoke_knob_b.xwd" || { moved=1; break; }
    done
    if [ $moved = 0 ]; then
        echo "the Knob demo did not move in a minute" >&2
        exit 1
    fi
fi
"$(dirname "$0")/close_window.py" "$knob"
for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end when its window was closed" >&2
    exit 1
fi
trap - EXIT
wait "$pid"
