#!/bin/bash
# Starts the program again and again on an X display and pushes "Launch
# Program" at a random moment of each start (also before the splash shows,
# and several times), then ends it; reports every start that ended by itself
# (an abort, a crash) and keeps its core file and backtrace. About one start
# in EXITS (default 2: half of them) pushes the splash's "Exit" instead, at a
# random moment after the splash shows: the program must then be gone within
# LINGER seconds (default 1, counted from just before the click is sent, so
# xdotool's own start counts in); one still running is reported as lingering
# (with its threads' backtraces) and ended. The end tells the slowest exit.
#
#   scripts/startup-loop.sh [runs] [program]      (default 200 build/bin/quillfen)
#
# Needs DISPLAY (an Xvfb of your own: Xvfb :N &), xdotool and gdb; uses the
# bank of $HOME (make one with build/bin/qbank --sample). LOAD=N runs N busy
# loops beside it, to vary the threads' timing; SETTLE=s waits s seconds after
# the pushes (default 1.5; longer for a sanitizer build); SPREAD=s lets the
# first push come up to s seconds after the start (default 1). Logs: a new
# folder of its own under the temporary folder (printed at the start and the
# end). A ThreadSanitizer build (-fsanitize=thread) writes
# its reports beside each run's log (log_path); a run with reports is kept and
# counted apart, whatever its end.
set -u
runs=${1:-200}
program=$(readlink -f "${2:-build/bin/quillfen}")
: "${DISPLAY:?set DISPLAY to an X server of your own}"
out=$(mktemp -d "${TMPDIR:-/tmp}/startup-loop.XXXXXX")
echo "logs: $out"
load_pids=()
for ((i = 0; i < ${LOAD:-0}; i++)); do
  (while :; do :; done) &
  load_pids+=($!)
done
trap 'kill "${load_pids[@]}" 2>/dev/null' EXIT
ulimit -c unlimited
# A start is ended at a random moment: one ended inside JACK's client opening
# (GStreamer tries its JACK sink, and OpenAL's, for the start-up sound) leaves
# JACK's shared database in /dev/shm locked, and every later program on the
# machine that plays a sound hangs there. The loop's starts use neither.
export GST_PLUGIN_FEATURE_RANK="jackaudiosink:NONE,openalsink:NONE${GST_PLUGIN_FEATURE_RANK:+,$GST_PLUGIN_FEATURE_RANK}"
export TSAN_OPTIONS="log_path=tsan ${TSAN_OPTIONS:-}"
failed=0
reported=0
reached=0
noX=0
exits=0
lingered=0
# Seconds since the epoch, with fractions.
now() { date +%s.%N; }
for ((run = 1; run <= runs; run++)); do
  dir=$out/run-$run
  mkdir -p "$dir"
  (cd "$dir" && exec "$program" >log 2>&1) &
  pid=$!
  if [ $((RANDOM % ${EXITS:-2})) -eq 0 ]; then
    # Exit, pushed at a random moment once the splash shows (it sits at the
    # splash's bottom right).
    exits=$((exits + 1))
    win=
    for ((w = 0; w < 600; w++)); do
      win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
      [ -n "$win" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -n "$win" ]; then
      sleep "$(awk -v r=$RANDOM -v s="${SPREAD:-1}" 'BEGIN { printf "%.2f", r / 32768 * s }')"
      eval "$(xdotool getwindowgeometry --shell "$win")"
      xdotool mousemove $((X + 810)) $((Y + 600)) 2>/dev/null
      pressed=$(now)
      xdotool click 1 2>/dev/null
      while kill -0 "$pid" 2>/dev/null &&
        awk -v a="$(now)" -v b="$pressed" -v l="${LINGER:-1}" 'BEGIN { exit !(a - b < l) }'; do
        sleep 0.01
      done
      lived=$(awk -v a="$(now)" -v b="$pressed" 'BEGIN { printf "%.3f", a - b }')
      if kill -0 "$pid" 2>/dev/null; then
        lingered=$((lingered + 1))
        echo "run $run: still running ${lived} s after Exit (log: $dir)"
        gdb -q -batch -p "$pid" -ex 'thread apply all bt 25' >"$dir/lingering" 2>&1
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        continue
      fi
      echo "run $run: ended ${lived} s after Exit" >>"$out/exit-times"
    else
      echo "run $run: no splash to push Exit on" >>"$out/exit-times"
    fi
    wait "$pid"
    status=$?
    if [ "$status" -eq 0 ]; then
      rm -rf "$dir"
      continue
    fi
    failed=$((failed + 1))
    echo "run $run: ended with status $status after Exit (log: $dir)"
    continue
  fi
  # The splash is centred on the screen; "Launch Program" sits at its bottom left.
  sleep "$(awk -v r=$RANDOM -v s="${SPREAD:-1}" 'BEGIN { printf "%.2f", r / 32768 * s }')"
  pushes=$((1 + RANDOM % 3))
  for ((p = 0; p < pushes; p++)); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    if [ -n "$win" ]; then
      eval "$(xdotool getwindowgeometry --shell "$win")"
      xdotool mousemove $((X + 74)) $((Y + 600)) click 1 2>/dev/null
    fi
    sleep "0.$((RANDOM % 10))"
  done
  sleep "${SETTLE:-1.5}"
  xdotool search --onlyvisible --pid "$pid" --name "Table Of Contents" >/dev/null 2>&1 && reached=$((reached + 1))
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    [ "$status" -eq 143 ] || [ "$status" -eq 0 ] && status=0
  else
    wait "$pid"
    status=$?
  fi
  if ls "$dir"/tsan.* >/dev/null 2>&1; then
    reported=$((reported + 1))
    echo "run $run: sanitizer reports in $dir"
  fi
  if [ "$status" -eq 0 ]; then
    ls "$dir"/tsan.* >/dev/null 2>&1 || rm -rf "$dir"
    continue
  fi
  if grep -q "could not connect to display" "$dir/log"; then
    # Refused by the X server before the program's first line ran.
    echo "run $run: no X connection (not counted; log: $out/noX-run-$run.log)"
    noX=$((noX + 1))
    mv "$dir/log" "$out/noX-run-$run.log"
    rm -rf "$dir"
    continue
  fi
  failed=$((failed + 1))
  echo "run $run: ended with status $status (log: $dir)"
  core=$(ls "$dir"/core* 2>/dev/null | head -1)
  if [ -n "$core" ]; then
    gdb -q -batch -ex 'thread apply all bt 25' "$program" "$core" >"$dir/backtrace" 2>&1
    echo "  backtrace: $dir/backtrace"
  fi
done
echo "$failed of $((runs - noX)) starts ended by themselves; $reached reached the table of contents; $reported with sanitizer reports"
echo "$exits starts pushed Exit: $lingered still ran ${LINGER:-1} s after it (times: $out/exit-times)"
[ -f "$out/exit-times" ] && grep ' ended ' "$out/exit-times" | sort -t' ' -k4 -n | tail -1 | sed 's/^/  longest: /'
echo "logs: $out"
[ "$failed" -eq 0 ] && [ "$lingered" -eq 0 ]
