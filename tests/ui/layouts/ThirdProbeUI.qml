ProbeUI {}
