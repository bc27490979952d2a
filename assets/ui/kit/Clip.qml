import Velmor

// name, duration, loops, events: ({ Name: seconds }). Bind properties to `progress` or `phase`.
ClipBase {
    readonly property real progress: duration > 0 ? time / duration : 0

    // Runs from 0 to 1 between two moments, given in seconds.
    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)))
    }
}
