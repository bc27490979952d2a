import Velmor

Item {
    width: 1
    height: 1
}
