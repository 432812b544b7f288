#!/usr/bin/env bash
# scripts/deps while another install holds the package lock: the installer it calls
# stands in for apt-get and, like apt-get, gives up at once unless told to wait for the
# lock. Every package reads as missing, so both the update and the install run.
set -euo pipefail
deps="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cat > "$scratch/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
exit 1
FAKE
cat > "$scratch/id" <<'FAKE'
#!/usr/bin/env bash
echo 0
FAKE
cat > "$scratch/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >> "$(dirname "$0")/calls"
for arg in "$@"; do
  case "$arg" in DPkg::Lock::Timeout=*) exit 0 ;; esac
done
echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
exit 100
FAKE
chmod +x "$scratch/dpkg-query" "$scratch/id" "$scratch/apt-get"

if ! PATH="$scratch:$PATH" bash "$deps" > "$scratch/output" 2>&1; then
  echo "scripts/deps failed while the lock was held:"; cat "$scratch/output"; exit 1
fi
for step in update install; do
  if ! grep "DPkg::Lock::Timeout=" "$scratch/calls" | grep -q " $step"; then
    echo "apt-get $step did not wait for the lock:"; cat "$scratch/calls"; exit 1
  fi
done
echo "scripts/deps waits for the package lock"
