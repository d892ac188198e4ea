#!/usr/bin/env bash
# Runs the FullDisk tests of app_tests on small disks of their own: tmpfs mounts in a private
# mount namespace (as root, or in a user namespace where the system allows one), one of 512 kB
# to fill up and one to make read-only. Exit 77: skipped, no such namespace can be made here.
set -u
tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/full" "$work/readonly"
if [ "$(id -u)" = 0 ]; then ns=(unshare -m --propagation private); else ns=(unshare -r -m --propagation private); fi
if ! "${ns[@]}" mount -t tmpfs -o size=512k orvane-full "$work/full" 2>/dev/null; then
    echo "full disk: skipped, no private mount namespace with a tmpfs of its own can be made here"
    exit 77
fi
# Not exec: the trap must still remove the work folder afterwards.
"${ns[@]}" sh -c 'mount -t tmpfs -o size=512k orvane-full "$1/full" &&
    mount -t tmpfs -o size=1m orvane-readonly "$1/readonly" &&
    ORVANE_FULL_DISK="$1/full" ORVANE_READ_ONLY_DISK="$1/readonly" "$2" --gtest_filter="FullDisk.*"' sh "$work" "$tests"
