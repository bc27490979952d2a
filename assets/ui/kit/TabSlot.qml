import Velmor

// A tab that is made when it is first shown, so that a window of many tabs opens quickly. `serves` lists the keys
// (event ids, modes) that choose it.
Template {
    property var serves: []
}
