import Velmor

// Serves the five factories: the controller names the material.
AssignHeroDialog {}
