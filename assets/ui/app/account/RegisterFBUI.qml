import Velmor

LinkAccountDialog { service: "Facebook" }
