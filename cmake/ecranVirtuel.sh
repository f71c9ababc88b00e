#!/usr/bin/env bash
# Runs one test executable on a virtual X screen of its own (Xvfb), so that
# tests run side by side never see each other's windows in a screen capture.
# Usage: ecranVirtuel.sh <program> [arguments...]
set -u
numero=$(mktemp)
# -displayfd: the server picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$numero" 2>/dev/null &
serveur=$!
while [ ! -s "$numero" ]; do
  if ! kill -0 "$serveur" 2>/dev/null; then
    echo "Xvfb n'a pas démarré" >&2
    rm -f "$numero"
    exit 1
  fi
  sleep 0.05
done
sortie=$(mktemp)
# LeakSanitizer's own tracer, stopping every thread at exit to look for
# leaks, now and then dies of a segmentation fault under heavy load
# ("LeakSanitizer has encountered a fatal error"), whatever the program did:
# the program is then run once more, and fails if it fails again.
for essai in 1 2; do
  DISPLAY=":$(tr -d '\n' < "$numero")" "$@" 2>&1 | tee "$sortie"
  code=${PIPESTATUS[0]}
  if [ "$code" -eq 0 ] || [ "$essai" -eq 2 ] \
    || ! grep -q "LeakSanitizer has encountered a fatal error" "$sortie"; then
    break
  fi
  echo "LeakSanitizer a échoué de lui-même : le test est relancé une fois" >&2
done
rm -f "$sortie"
kill "$serveur" 2>/dev/null
wait "$serveur" 2>/dev/null
rm -f "$numero"
exit $code
