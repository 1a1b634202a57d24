#!/bin/sh
# Starts and stops a private CUPS scheduler with one PDF queue for the print tests.
#   cups_fixture.sh start STATE_DIR   starts cupsd, adds the queue, makes it the default
#   cups_fixture.sh stop STATE_DIR    stops that cupsd by its PID and removes everything
# STATE_DIR then holds: server (the scheduler's socket, for CUPS_SERVER), queue, out (the
# folder the PDFs appear in), pid and watcher. The machine's own scheduler, port and /run/cups are not
# touched; the scheduler listens on a socket of its own only.
set -eu

action=${1:?start or stop}
state=${2:?state folder}

stop() {
    if [ -f "$state/watcher" ]; then
        kill "$(cat "$state/watcher")" 2>/dev/null || true
    fi
    if [ -f "$state/pid" ]; then
        pid=$(cat "$state/pid")
        if kill "$pid" 2>/dev/null; then
            i=0
            while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do
                sleep 0.1
                i=$((i + 1))
            done
            kill -9 "$pid" 2>/dev/null || true
        fi
    fi
    if [ -f "$state/queue" ]; then
        rm -f "/etc/cups/cups-pdf-$(cat "$state/queue").conf"
    fi
    if [ -f "$state/base" ]; then
        base=$(cat "$state/base")
        case "$base" in
            /tmp/qw-cups.*) rm -rf "$base" ;;
        esac
    fi
    rm -rf "$state"
}

case "$action" in
stop)
    stop
    exit 0
    ;;
start) ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac

# The scheduler lives in /usr/sbin, the PDF backend runs only as root and the backend reads its
# settings from /etc/cups: without root the print tests are skipped, and say why.
if [ "$(id -u)" -ne 0 ]; then
    stop
    mkdir -p "$state"
    echo "printer tests need root (the scheduler, its PDF backend and /etc/cups): skipped" \
        | tee "$state/skip"
    exit 0
fi

command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 1; }
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "the cups-pdf backend is not installed" >&2; exit 1; }
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || { echo "$ppd is missing" >&2; exit 1; }

# A leftover of an earlier run is stopped first.
stop
mkdir -p "$state"

# Short path: the socket's name must fit a socket address.
base=$(mktemp -d /tmp/qw-cups.XXXXXX)
echo "$base" > "$state/base"
chmod 755 "$base"
mkdir -p "$base/etc/ppd" "$base/spool" "$base/cache" "$base/state" "$base/log" "$base/out" \
    "$base/pdf-spool"
chmod 755 "$base/etc" "$base/cache" "$base/state" "$base/log"
chgrp lp "$base/spool" && chmod 710 "$base/spool"
mkdir -p "$base/spool/tmp" && chgrp lp "$base/spool/tmp" && chmod 1770 "$base/spool/tmp"
chmod 777 "$base/out" "$base/pdf-spool"

socket="$base/cups.sock"
queue="qwtest_$$"

cat > "$base/etc/cups-files.conf" <<CONF
ServerRoot $base/etc
RequestRoot $base/spool
TempDir $base/spool/tmp
CacheDir $base/cache
StateDir $base/state
AccessLog $base/log/access_log
ErrorLog $base/log/error_log
PageLog $base/log/page_log
User lp
Group lp
SystemGroup root lpadmin
FileDevice No
Sandboxing Relaxed
CONF

cat > "$base/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cupsd -f -c "$base/etc/cupsd.conf" -s "$base/etc/cups-files.conf" \
    >"$base/log/cupsd.out" 2>&1 &
echo $! > "$state/pid"

# Whoever started the fixture (ctest) may be killed before the stop step runs: a watcher in a
# session of its own then stops this scheduler and removes what it wrote, once that process
# has gone. The stop step ends the watcher first.
runner=$PPID
cupsd_pid=$(cat "$state/pid")
conf="/etc/cups/cups-pdf-$queue.conf"
setsid sh -c '
    while kill -0 "$1" 2>/dev/null && kill -0 "$2" 2>/dev/null; do sleep 1; done
    kill "$2" 2>/dev/null
    rm -f "$3"
    rm -rf "$4"
' watcher "$runner" "$cupsd_pid" "$conf" "$base" </dev/null >/dev/null 2>&1 &
echo $! > "$state/watcher"

# The only file outside the private folder: the PDF backend reads the settings of device
# cups-pdf:/NAME from /etc/cups/cups-pdf-NAME.conf and from nowhere else. This one sends the
# PDFs and the backend's log to our own folders.
cat > "$conf" <<CONF
Out $base/out
AnonDirName $base/out
Spool $base/pdf-spool
Log $base/log
UserPrefix
Grp lp
CONF
echo "$queue" > "$state/queue"

export CUPS_SERVER="$socket"
i=0
until lpstat -r 2>/dev/null | grep -q 'is running'; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
        echo "cupsd did not start:" >&2
        cat "$base/log/cupsd.out" "$base/log/error_log" >&2 2>/dev/null || true
        stop
        exit 1
    fi
    sleep 0.1
done

if ! lpadmin -p "$queue" -v "cups-pdf:/$queue" -E -P "$ppd" || ! lpadmin -d "$queue"; then
    echo "the queue could not be set up:" >&2
    cat "$base/log/error_log" >&2 2>/dev/null || true
    stop
    exit 1
fi

echo "$socket" > "$state/server"
echo "$base/out" > "$state/out"
