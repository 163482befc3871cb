#!/bin/sh
# The checks a player makes of `fps play` runs over one data folder, run after run.
#
#   roads.sh play FPS DIR STEP [EXPECT...] -- [fps play options...]
#     One run over DIR/data, its report kept as DIR/STEP.out. It must end with a result, its
#     rewards and a save, no balance below zero, one more game on the profile, nothing set aside
#     as damaged, and start from what the run before it (if any) saved. EXPECTs:
#       pressed:NAME    the menus' button NAME was pressed on the way
#       unpressed:NAME  it was not
#       saved:NAME=N    the saved value NAME is N at the end ("setting KEY" for a stored setting)
#       replay          the run is first played over a copy of the folder; both print the same
#
#   roads.sh kills FPS SHIM DIR SEED KILL...
#     From an empty DIR/data: each KILL "SPEC|START|END" runs `fps play` with the SHIM preloaded
#     to kill it at the save SPEC names (see KillAtSave.cpp), then plays a run over what is left:
#     it must load the folder and play from what the last completed save held: START 1 when the
#     killed run's match start was saved (one game more than the run before it), END 1 when its
#     match end was (its shots fired kept), 0 when not (its shots and wins lost).
set -u

fail() {
  echo "FAILED: $*"
  exit 1
}

# The value NAME on the "Saved at the end" line of report $1.
saved_value() {
  sed -n 's/^Saved at the end:.* '"$2"'=\([0-9-]*\).*/\1/p' "$1" | tail -n 1
}

# $1 the report, $2 the run's exit code, $3 the data folder, $4 the report before (or "").
check_run() {
  out=$1
  [ "$2" -eq 0 ] || { tail -n 40 "$out"; fail "$out: exit code $2"; }
  grep -q 'Rewards shown: yes; match saved: yes' "$out" || fail "$out: no rewards or no save"
  grep -Eq '^\[[0-9:.]+\] Text VictoryText "(VICTORY|DEFEAT)"$' "$out" || fail "$out: no result"
  ! grep -Eq 'did not end|The road stopped' "$out" || fail "$out: the run did not end"
  # No balance, count or stored value below zero, on screen or on disk.
  ! grep -Eq '^  [a-z0-9 ]+: -?[0-9]+ -> -[0-9]|^Saved .*=-[0-9]' "$out" ||
    fail "$out: a saved value below zero"
  ! grep -Eq 'Text [A-Za-z]*(Cash|Gold)[A-Za-z]* "-' "$out" || fail "$out: a balance below zero"
  start=$(sed -n 's/^Saved at the start: *//p' "$out")
  end=$(sed -n 's/^Saved at the end: *//p' "$out")
  [ -n "$end" ] || fail "$out: no saved state"
  # The profile counts the match.
  games_then=$(echo " $start" | sed -n 's/.* games=\([0-9]*\).*/\1/p')
  games_now=$(echo " $end" | sed -n 's/.* games=\([0-9]*\).*/\1/p')
  [ "${games_now:-0}" -eq $((${games_then:-0} + 1)) ] ||
    fail "$out: games ${games_then:-0} -> ${games_now:-0}, not one more"
  grep -q '^  file Data/PersonalInfo.bin\|^  games: ' "$out" || fail "$out: the profile was not saved"
  # Whatever the run before saved is where this one starts.
  if [ -n "$4" ]; then
    before=$(sed -n 's/^Saved at the end: *//p' "$4")
    [ "$start" = "$before" ] || fail "$out starts from
  $start
not from what $4 saved:
  $before"
  fi
  # The unlock progress after each team match gives its first locked reward for the wins: rain
  # at 3 wins in all, then snow, whose 7 wins come at least four matches later.
  wins_now=$(echo " $end" | sed -n 's/.* wins=\([0-9]*\).*/\1/p')
  if [ "${wins_now:-0}" -ge 3 ]; then
    echo " $end" | grep -q ' setting israinmodegameUnlocked=1' || fail "$out: 3 wins, no rain"
  fi
  if [ "${wins_now:-0}" -ge 7 ]; then
    echo " $end" | grep -q ' setting israinmodeunlocked=1' || fail "$out: 7 wins, no snow"
  fi
  ! find "$3" -name '*.damaged*' | grep -q . || fail "$out: a file was set aside as damaged"
  ! find "$3" -name '*.tmp' | grep -q . || fail "$out: a temporary file was left behind"
}

play() {
  fps=$1 dir=$2 step=$3
  shift 3
  expects=$dir/$step.expects
  mkdir -p "$dir"
  : > "$expects"
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    printf '%s\n' "$1" >> "$expects"
    shift
  done
  [ $# -gt 0 ] && shift
  out=$dir/$step.out
  # The report of the run before, the last one over this folder.
  last=""
  [ -f "$dir/last" ] && last=$dir/$(cat "$dir/last")
  if grep -qx replay "$expects"; then
    rm -rf "$dir/replay-data"
    [ -d "$dir/data" ] && cp -R "$dir/data" "$dir/replay-data"
    "$fps" play "$@" --data-dir "$dir/replay-data" > "$dir/$step.replay" 2>&1 ||
      fail "the replay of $step failed"
  fi
  "$fps" play "$@" --data-dir "$dir/data" > "$out" 2> "$dir/$step.err"
  check_run "$out" $? "$dir/data" "$last"
  echo "$step.out" > "$dir/last"
  while IFS= read -r e; do
    case $e in
      pressed:*)
        grep -Eq "^Pressed in the menus:.* ${e#pressed:}( |$)" "$out" ||
          fail "$out: ${e#pressed:} was not pressed: $(grep '^Pressed' "$out")" ;;
      unpressed:*)
        ! grep -Eq "^Pressed in the menus:.* ${e#unpressed:}( |$)" "$out" ||
          fail "$out: ${e#unpressed:} was pressed" ;;
      saved:*)
        kv=${e#saved:}
        grep -q "^Saved at the end:.* ${kv}\( \|$\)" "$out" ||
          fail "$out: ${kv} was not saved: $(grep '^Saved at the end' "$out")" ;;
      replay)
        cmp "$dir/$step.replay" "$out" || fail "$step: the same seed and folder played differently" ;;
      *) fail "unknown expectation $e" ;;
    esac
  done < "$expects"
  echo "$step: $(grep -E '^\[[0-9:.]+\] Text VictoryText' "$out" | tail -n 1)"
}

kills() {
  fps=$1 shim=$2 dir=$3 seed=$4
  shift 4
  rm -rf "$dir"
  mkdir -p "$dir"
  n=0
  last=""
  for kill in "$@"; do
    n=$((n + 1))
    spec=${kill%%|*}
    rest=${kill#*|}
    games=${rest%%|*}
    ended=${rest#*|}
    games_before=0 wins_before=0 shots_before=0
    if [ -n "$last" ]; then
      games_before=$(saved_value "$last" games)
      wins_before=$(saved_value "$last" wins)
      shots_before=$(saved_value "$last" "bullets fired")
    fi
    LD_PRELOAD=$shim FPS_KILL_AT_SAVE=$spec "$fps" play --seed "$seed" --data-dir "$dir/data" \
      > "$dir/killed$n.out" 2> "$dir/killed$n.err"
    rc=$?
    grep -q '^fps kill: ' "$dir/killed$n.err" || fail "$spec: the run was not killed (exit $rc)"
    [ "$rc" -eq 137 ] || fail "$spec: exit code $rc, not a SIGKILL"
    echo "$(grep '^fps kill: ' "$dir/killed$n.err")"
    out=$dir/after$n.out
    "$fps" play --seed "$seed" --data-dir "$dir/data" > "$out" 2> "$dir/after$n.err"
    check_run "$out" $? "$dir/data" ""
    start=" $(sed -n 's/^Saved at the start: *//p' "$out")"
    games_then=$(echo "$start" | sed -n 's/.* games=\([0-9]*\).*/\1/p')
    wins_then=$(echo "$start" | sed -n 's/.* wins=\([0-9]*\).*/\1/p')
    shots_then=$(echo "$start" | sed -n 's/.* bullets fired=\([0-9]*\).*/\1/p')
    [ "${games_then:-0}" -eq $((games_before + games)) ] ||
      fail "after $spec: the next run starts at ${games_then:-0} games, not $((games_before + games))"
    if [ "$ended" -eq 1 ]; then
      [ "${shots_then:-0}" -gt "$shots_before" ] ||
        fail "after $spec: the killed match's shots were lost (${shots_then:-0})"
    elif [ "${shots_then:-0}" -ne "$shots_before" ] || [ "${wins_then:-0}" -ne "$wins_before" ]; then
      fail "after $spec: the next run starts at ${shots_then:-0} shots and ${wins_then:-0} wins, not at the saved $shots_before and $wins_before"
    fi
    last=$out
  done
}

cmd=$1
shift
case $cmd in
  play) play "$@" ;;
  kills) kills "$@" ;;
  *) fail "unknown command $cmd" ;;
esac
