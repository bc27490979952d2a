import Velmor

LinkAccountDialog { service: "Google" }
