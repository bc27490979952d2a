import Velmor

RadarGraph { axes: 8 }
