#!/usr/bin/env python3
"""Writes the stadiums file the program ships (resources/FBPARKS).

One 65-byte record a stadium: name (25) and city (25) blank-padded, then the bytes
surface (1 dome, 2 turf, 3 grass), precipitation, wind and home advantage (levels 0 to 5),
the typical temperatures of August to January (degrees Fahrenheit), and a five-character
code (left blank). Record 1 is the neutral park. The output is the same on every run.

    python3 tools/make_parks.py [output]
"""
import os
import sys

DOME = "dome"

# name, city, surface, precipitation, wind, home advantage, temperatures Aug..Jan
# (a domed stadium: surface 1, no weather, all temperatures 70, home advantage 4)
STADIUMS = [
    ("Neutral Park", "Anycity", 3, 3, 3, 3, (82, 67, 55, 45, 30, 25)),
    # Pro stadiums in use
    ("Acrisure Stadium", "Pittsburgh, PA", 3, 3, 3, 4, (82, 75, 63, 52, 41, 36)),
    ("Allegiant Stadium", "Las Vegas, NV", DOME),
    ("AT&T Stadium", "Arlington, TX", DOME),
    ("Bank of America Stadium", "Charlotte, NC", 2, 3, 2, 3, (88, 82, 72, 63, 53, 50)),
    ("Bills Stadium", "Orchard Park, NY", 2, 4, 5, 4, (79, 71, 59, 48, 37, 31)),
    ("Caesars Superdome", "New Orleans, LA", DOME),
    ("Empower Field", "Denver, CO", 3, 2, 3, 4, (86, 78, 65, 52, 43, 44)),
    ("EverBank Stadium", "Jacksonville, FL", 3, 3, 2, 3, (91, 87, 80, 73, 67, 65)),
    ("Ford Field", "Detroit, MI", DOME),
    ("GEHA at Arrowhead", "Kansas City, MO", 3, 3, 3, 5, (88, 80, 68, 53, 41, 37)),
    ("Gillette Stadium", "Foxborough, MA", 2, 3, 4, 3, (81, 73, 62, 51, 40, 35)),
    ("Hard Rock Stadium", "Miami Gardens, FL", 3, 4, 2, 3, (90, 89, 85, 80, 76, 75)),
    ("Huntington Bank Field", "Cleveland, OH", 3, 4, 4, 3, (81, 74, 62, 50, 39, 34)),
    ("Lambeau Field", "Green Bay, WI", 3, 3, 3, 5, (79, 70, 57, 43, 29, 24)),
    ("Levi's Stadium", "Santa Clara, CA", 3, 1, 2, 3, (82, 81, 75, 66, 59, 59)),
    ("Lincoln Financial Field", "Philadelphia, PA", 3, 3, 3, 4, (85, 78, 67, 56, 45, 41)),
    ("Lucas Oil Stadium", "Indianapolis, IN", DOME),
    ("Lumen Field", "Seattle, WA", 2, 4, 2, 5, (76, 70, 60, 52, 47, 47)),
    ("M&T Bank Stadium", "Baltimore, MD", 3, 3, 3, 3, (86, 79, 67, 56, 46, 42)),
    ("Mercedes-Benz Stadium", "Atlanta, GA", DOME),
    ("MetLife Stadium", "East Rutherford, NJ", 2, 3, 4, 3, (84, 77, 65, 54, 43, 39)),
    ("Nissan Stadium", "Nashville, TN", 2, 3, 2, 3, (89, 83, 72, 61, 51, 47)),
    ("Northwest Stadium", "Landover, MD", 3, 3, 2, 2, (86, 79, 68, 57, 47, 43)),
    ("NRG Stadium", "Houston, TX", DOME),
    ("Paycor Stadium", "Cincinnati, OH", 2, 3, 3, 3, (85, 78, 66, 54, 43, 39)),
    ("Raymond James Stadium", "Tampa, FL", 3, 4, 2, 3, (91, 90, 85, 78, 72, 70)),
    ("SoFi Stadium", "Inglewood, CA", DOME),
    ("Soldier Field", "Chicago, IL", 3, 3, 5, 3, (82, 75, 62, 48, 36, 31)),
    ("State Farm Stadium", "Glendale, AZ", DOME),
    ("U.S. Bank Stadium", "Minneapolis, MN", DOME),
    # Pro stadiums of earlier seasons and earlier names
    ("Arrowhead Stadium", "Kansas City, MO", 3, 3, 3, 5, (88, 80, 68, 53, 41, 37)),
    ("Fed Ex Field", "Landover, MD", 3, 3, 2, 3, (86, 79, 68, 57, 47, 43)),
    ("CenturyLink Field", "Seattle, WA", 2, 4, 2, 5, (76, 70, 60, 52, 47, 47)),
    ("New Era Stadium", "Orchard Park, NY", 2, 4, 5, 4, (79, 71, 59, 48, 37, 31)),
    ("Heinz Field", "Pittsburgh, PA", 3, 3, 3, 4, (82, 75, 63, 52, 41, 36)),
    ("Paul Brown Stadium", "Cincinnati, OH", 2, 3, 3, 3, (85, 78, 66, 54, 43, 39)),
    ("Mercedes-Benz Superdome", "New Orleans, LA", DOME),
    ("Cleveland Browns Stadium", "Cleveland, OH", 3, 4, 4, 3, (81, 74, 62, 50, 39, 34)),
    ("Joe Robbie Stadium", "Miami Gardens, FL", 3, 4, 2, 3, (90, 89, 85, 80, 76, 75)),
    ("Univ. of Phoenix Sta", "Glendale, AZ", DOME),
    ("Cowboys Stadium", "Arlington, TX", DOME),
    ("Reliant Stadium", "Houston, TX", DOME),
    ("Alltel Stadium", "Jacksonville, FL", 3, 3, 2, 3, (91, 87, 80, 73, 67, 65)),
    ("Giants Stadium", "East Rutherford, NJ", 2, 3, 4, 3, (84, 77, 65, 54, 43, 39)),
    ("Texas Stadium", "Irving, TX", 2, 2, 2, 4, (96, 88, 78, 66, 57, 56)),
    ("Astrodome", "Houston, TX", DOME),
    ("Kingdome", "Seattle, WA", DOME),
    ("HHH Metrodome", "Minneapolis, MN", DOME),
    ("Three Rivers Stadium", "Pittsburgh, PA", 2, 3, 3, 4, (82, 75, 63, 52, 41, 36)),
    ("Riverfront Stadium", "Cincinnati, OH", 2, 3, 3, 3, (85, 78, 66, 54, 43, 39)),
    ("Veterans Stadium", "Philadelphia, PA", 2, 3, 3, 4, (85, 78, 67, 56, 45, 41)),
    ("RFK Stadium", "Washington, DC", 3, 3, 2, 4, (87, 80, 69, 58, 48, 44)),
    ("Mile High Stadium", "Denver, CO", 3, 2, 3, 4, (86, 78, 65, 52, 43, 44)),
    ("Candlestick Park", "San Francisco, CA", 3, 2, 5, 3, (71, 73, 70, 64, 58, 57)),
    ("Kezar Stadium", "San Francisco, CA", 3, 2, 4, 3, (67, 70, 68, 62, 57, 56)),
    ("Los Angeles Coliseum", "Los Angeles, CA", 3, 1, 1, 3, (84, 83, 78, 72, 67, 67)),
    ("Jack Murphy Stadium", "San Diego, CA", 3, 1, 2, 3, (77, 77, 73, 70, 66, 65)),
    ("Orange Bowl", "Miami, FL", 3, 4, 2, 4, (90, 89, 85, 80, 76, 75)),
    ("Polo Grounds", "New York, NY", 3, 3, 3, 3, (83, 76, 65, 54, 44, 39)),
    ("Yankee Stadium", "New York, NY", 3, 3, 3, 3, (83, 76, 65, 54, 44, 39)),
    ("Shea Stadium", "New York, NY", 3, 3, 4, 3, (83, 76, 65, 54, 44, 39)),
    ("Wrigley Field", "Chicago, IL", 3, 3, 5, 4, (82, 75, 62, 48, 36, 31)),
    ("Cleveland Stadium", "Cleveland, OH", 3, 4, 5, 3, (81, 74, 62, 50, 39, 34)),
    ("City Stadium", "Green Bay, WI", 3, 3, 3, 4, (79, 70, 57, 43, 29, 24)),
    ("League Park", "Canton, OH", 3, 3, 3, 3, (81, 74, 62, 50, 38, 33)),
    ("Busch Memorial Stadium", "St. Louis, MO", 2, 3, 2, 3, (89, 81, 69, 56, 44, 40)),
    ("Foxboro Stadium", "Foxborough, MA", 3, 3, 4, 3, (81, 73, 62, 51, 40, 35)),
    # College stadiums
    ("Notre Dame Stadium", "Notre Dame, IN", 3, 3, 3, 4, (81, 74, 62, 49, 36, 31)),
    ("Carrier Dome", "Syracuse, NY", DOME),
    ("Superdome", "New Orleans, LA", DOME),
    ("Aloha Stadium", "Honolulu, HI", 2, 2, 3, 3, (89, 89, 87, 84, 81, 80)),
    ("Sun Bowl Stadium", "El Paso, TX", 2, 1, 3, 3, (94, 88, 78, 66, 57, 57)),
    ("Michigan Stadium", "Ann Arbor, MI", 2, 3, 3, 4, (81, 73, 61, 48, 35, 30)),
    ("Ohio Stadium", "Columbus, OH", 2, 3, 3, 4, (84, 77, 65, 52, 40, 36)),
    ("Beaver Stadium", "University Park, PA", 3, 3, 3, 4, (80, 72, 60, 48, 37, 32)),
    ("Neyland Stadium", "Knoxville, TN", 3, 3, 2, 4, (88, 82, 71, 60, 50, 47)),
    ("Bryant-Denny Stadium", "Tuscaloosa, AL", 3, 3, 2, 4, (92, 87, 77, 67, 58, 55)),
    ("Tiger Stadium", "Baton Rouge, LA", 3, 4, 2, 5, (92, 88, 80, 71, 64, 61)),
    ("Sanford Stadium", "Athens, GA", 3, 3, 2, 4, (90, 84, 74, 64, 55, 52)),
    ("Memorial Stadium", "Lincoln, NE", 2, 3, 4, 4, (86, 78, 65, 50, 38, 34)),
    ("Rose Bowl", "Pasadena, CA", 3, 1, 1, 3, (89, 87, 80, 73, 67, 67)),
    ("Rentschler Field", "East Hartford, CT", 3, 3, 3, 3, (82, 74, 63, 52, 40, 35)),
    ("InfoCision Stadium", "Akron, OH", 2, 3, 3, 3, (81, 74, 62, 50, 38, 33)),
    ("Rubber Bowl", "Akron, OH", 3, 3, 3, 3, (81, 74, 62, 50, 38, 33)),
    ("TCF Bank Stad.", "Minneapolis, MN", 2, 3, 3, 3, (81, 72, 58, 42, 28, 23)),
    ("Metrodome", "Minneapolis, MN", DOME),
]

RECORD_LENGTH = 65


def field(text, width):
    data = text.encode("cp1252")
    if len(data) > width:
        raise ValueError(f"{text!r} is longer than {width} characters")
    return data.ljust(width, b" ")


def record(entry):
    name, city = entry[0], entry[1]
    if entry[2] == DOME:
        surface, precipitation, wind, advantage, temps = 1, 0, 0, 4, (70,) * 6
    else:
        surface, precipitation, wind, advantage, temps = entry[2:]
    values = (surface, precipitation, wind, advantage) + tuple(temps)
    if len(values) != 10 or not all(0 <= v <= 255 for v in values):
        raise ValueError(f"bad values for {name!r}")
    data = field(name, 25) + field(city, 25) + bytes(values) + field("", 5)
    assert len(data) == RECORD_LENGTH
    return data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "FBPARKS")
    names = [e[0] for e in STADIUMS]
    if len(set(names)) != len(names):
        raise ValueError("a stadium name is listed twice")
    with open(out, "wb") as f:
        for entry in STADIUMS:
            f.write(record(entry))


if __name__ == "__main__":
    main()
