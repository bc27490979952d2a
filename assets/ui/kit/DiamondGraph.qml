import Velmor

RadarGraph { axes: 4 }
