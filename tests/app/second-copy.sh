#!/bin/sh
# A second copy started while one runs ends itself on its first stage tick, with code 0, and says so.
game="$1"
"$game" >/dev/null 2>&1 &
first=$!
for i in $(seq 1 100); do
  [ -e "$XDG_RUNTIME_DIR/tazzlepack.lock" ] && break
  sleep 0.1
done
[ -e "$XDG_RUNTIME_DIR/tazzlepack.lock" ] || { echo "the first copy never took the lock"; kill $first; exit 1; }
start=$(date +%s%N)
timeout 20 "$game" >/dev/null 2>"$HOME/second.err"
code=$?
end=$(date +%s%N)
kill $first 2>/dev/null
wait $first 2>/dev/null
elapsed=$(( (end - start) / 1000000 ))
echo "second copy ended with code $code after $elapsed ms"
[ "$code" -eq 0 ] || { echo "expected exit code 0"; exit 1; }
grep -q "already open" "$HOME/second.err" || { echo "no message on stderr"; cat "$HOME/second.err"; exit 1; }
# It ends on the first stage tick (1.5 s), well before the start window would open.
[ "$elapsed" -lt 10000 ] || { echo "took too long"; exit 1; }
