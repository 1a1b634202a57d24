#!/bin/sh
# Starts and stops a private PulseAudio server with a null sink for the sound tests.
#   pulse_fixture.sh start STATE_DIR   starts the server, a silence stream that keeps the sink
#                                      at low latency, and waits until the server answers
#   pulse_fixture.sh stop STATE_DIR    stops both by their PIDs and removes everything
# STATE_DIR then holds: server (the value for PULSE_SERVER), sink (the null sink's name), the
# PIDs and the watcher's. The server has a runtime folder and home of its own and listens on its own socket only;
# the machine's default sound server and its socket are not touched.
set -eu

action=${1:?start or stop}
state=${2:?state folder}

stop_pid() {
    [ -f "$1" ] || return 0
    pid=$(cat "$1")
    if kill "$pid" 2>/dev/null; then
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do
            sleep 0.1
            i=$((i + 1))
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
}

stop() {
    if [ -f "$state/watcher" ]; then
        kill "$(cat "$state/watcher")" 2>/dev/null || true
    fi
    stop_pid "$state/silence.pid"
    stop_pid "$state/pulse.pid"
    if [ -f "$state/base" ]; then
        base=$(cat "$state/base")
        case "$base" in
            /tmp/qw-pulse.*) rm -rf "$base" ;;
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

for tool in pulseaudio pacat parec pactl; do
    command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

stop
mkdir -p "$state"
# Short path: the socket's name must fit a socket address.
base=$(mktemp -d /tmp/qw-pulse.XXXXXX)
echo "$base" > "$state/base"
mkdir -m 700 "$base/xdg" "$base/home"
socket="$base/native"
server="unix:$socket"
sink=qwnull

export XDG_RUNTIME_DIR="$base/xdg" HOME="$base/home" PULSE_SERVER="$server"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --log-target=file:"$base/pulse.log" \
    -L "module-null-sink sink_name=$sink rate=44100 channels=2" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    </dev/null >/dev/null 2>&1 &
echo $! > "$state/pulse.pid"

i=0
until pactl info >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$(cat "$state/pulse.pid")" 2>/dev/null; then
        echo "the sound server did not start" >&2
        cat "$base/pulse.log" >&2 || true
        stop
        exit 1
    fi
    sleep 0.1
done

# Without a stream of its own the null sink works in blocks of two seconds and sounds start
# late; a silent stream at 10 ms keeps it close to real time.
pacat --playback --device="$sink" --latency-msec=10 --raw --format=s16le --rate=44100 \
    --channels=1 </dev/zero >/dev/null 2>&1 &
echo $! > "$state/silence.pid"

# Whoever started the fixture (ctest) may be killed before the stop step runs: a watcher in a
# session of its own then stops the server and the silence stream and removes their folder,
# once that process has gone. The stop step ends the watcher first.
setsid sh -c '
    while kill -0 "$1" 2>/dev/null && kill -0 "$2" 2>/dev/null; do sleep 1; done
    kill "$3" "$2" 2>/dev/null
    rm -rf "$4"
' watcher "$PPID" "$(cat "$state/pulse.pid")" "$(cat "$state/silence.pid")" "$base" \
    </dev/null >/dev/null 2>&1 &
echo $! > "$state/watcher"

echo "$server" > "$state/server"
echo "$sink" > "$state/sink"
