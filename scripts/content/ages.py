"""The six ages: palettes, dressing of the two tile variants, grass, the pickable, the enemy and the player."""
import math
from parts import obj, prim, nav_block, muzzle

STONE = [0.56, 0.55, 0.52]
DARK_STONE = [0.42, 0.42, 0.41]
WOOD = [0.45, 0.3, 0.18]
DARK_WOOD = [0.32, 0.21, 0.13]
LEAF = [0.24, 0.46, 0.2]
PINE = [0.16, 0.36, 0.2]
SKIN = [0.86, 0.66, 0.5]
HERO = [0.2, 0.42, 0.85]      # the blue of the player's gear
HERO_DARK = [0.14, 0.26, 0.55]
# The player reads against every ground: deep blue and dark cloth on the light grounds of the first four
# ages, a high-visibility amber over the dark soot and asphalt of the last two (scripts/measure-contrast).
DEEP = [0.08, 0.14, 0.42]
DARK_CLOTH = [0.16, 0.13, 0.12]
HIVIS = [1.0, 0.72, 0.1]
HIVIS_LIGHT = [0.95, 0.9, 0.75]
STEEL = [0.72, 0.74, 0.78]
IRON = [0.4, 0.41, 0.44]
BRONZE = [0.8, 0.52, 0.24]
GOLD = [1.0, 0.8, 0.2]


def patch(name, pos, size, color, rot=0):
    """A flat patch of another ground (dirt, sand, paving) lying just above the tile's ground."""
    return prim(name, "Cylinder", color, [pos[0], 0.006, pos[1]], [size[0], 0.003, size[1]], [0, rot, 0])


def slab(name, pos, size, color, rot=0):
    return prim(name, "Box", color, [pos[0], 0.01, pos[1]], [size[0], 0.02, size[1]], [0, rot, 0])


def boulder(name, pos, size, color=STONE, rot=0):
    return prim(name, "Sphere", color, [pos[0], size[1] * 0.35, pos[1]], size, [0, rot, 12])


def bush(name, pos, s, color=LEAF):
    return obj(name, [pos[0], 0, pos[1]], children=[
        prim("A", "Sphere", color, [0, 0.35 * s, 0], [1.1 * s, 0.8 * s, 1.0 * s]),
        prim("B", "Sphere", [c * 0.85 for c in color], [0.35 * s, 0.3 * s, 0.2 * s], [0.7 * s, 0.6 * s, 0.7 * s])])


def pine(name, pos, s=1.0):
    return obj(name, [pos[0], 0, pos[1]], scale=[s, s, s], children=[
        prim("Trunk", "Cylinder", DARK_WOOD, [0, 0.6, 0], [0.3, 0.6, 0.3]),
        prim("Low", "Cone", PINE, [0, 1.7, 0], [2.0, 1.8, 2.0]),
        prim("High", "Cone", [0.2, 0.42, 0.24], [0, 2.7, 0], [1.4, 1.5, 1.4])])


def leafy_tree(name, pos, s=1.0, leaf=LEAF):
    return obj(name, [pos[0], 0, pos[1]], scale=[s, s, s], children=[
        prim("Trunk", "Cylinder", WOOD, [0, 0.8, 0], [0.32, 0.8, 0.32]),
        prim("Crown", "Sphere", leaf, [0, 2.2, 0], [2.2, 1.9, 2.2]),
        prim("Crown2", "Sphere", [c * 1.1 for c in leaf], [0.5, 2.6, 0.3], [1.3, 1.2, 1.3])])


def palm(name, pos, s=1.0):
    fronds = [prim(f"Frond{i}", "Box", [0.3, 0.55, 0.22], [0.8 * math.sin(a), 2.9, 0.8 * math.cos(a)],
                   [0.35, 0.06, 1.7], [20, math.degrees(a), 0])
              for i, a in enumerate([k * math.pi / 3 for k in range(6)])]
    return obj(name, [pos[0], 0, pos[1]], scale=[s, s, s], children=[
        prim("Trunk", "Cylinder", [0.6, 0.45, 0.28], [0.15, 1.45, 0], [0.26, 1.45, 0.26], [0, 0, -6]),
        prim("Top", "Sphere", [0.4, 0.3, 0.15], [0.3, 2.9, 0], [0.4, 0.35, 0.4])] + fronds)


def crate(name, pos, s, color=(0.6, 0.45, 0.26), rot=0, y=0.0):
    return prim(name, "Box", list(color), [pos[0], y + s / 2, pos[1]], [s, s, s], [0, rot, 0])


def gabled_roof(name, y, width, depth, color):
    """A ridge roof from a box turned 45 degrees about z, half sunk into the walls below."""
    side = width / math.sqrt(2)
    return prim(name, "Box", color, [0, y, 0], [side, side, depth], [0, 0, 45])


# --------------------------------------------------------------------------------------------- age 1 stone

def stone_camp():
    fire = obj("Campfire", [3.5, 0, -3.5], children=[
        prim(f"Stone{i}", "Sphere", DARK_STONE, [0.65 * math.sin(i * 1.047), 0.1, 0.65 * math.cos(i * 1.047)],
             [0.32, 0.22, 0.3]) for i in range(6)] + [
        prim("LogA", "Cylinder", DARK_WOOD, [0, 0.12, 0], [0.16, 0.45, 0.16], [90, 30, 0]),
        prim("LogB", "Cylinder", DARK_WOOD, [0, 0.12, 0], [0.16, 0.45, 0.16], [90, -40, 0]),
        prim("Flame", "Cone", [1.0, 0.5, 0.1], [0, 0.45, 0], [0.55, 0.8, 0.55], unlit=True),
        prim("Core", "Cone", [1.0, 0.85, 0.3], [0, 0.38, 0], [0.3, 0.5, 0.3], unlit=True)])
    tent = obj("Tent", [-4, 0, 3.5], children=[
        prim("Hide", "Cone", [0.72, 0.56, 0.36], [0, 1.4, 0], [3.2, 2.8, 3.2]),
        prim("Door", "Cone", [0.3, 0.22, 0.15], [0, 0.55, 1.05], [0.9, 1.1, 0.4], [-18, 0, 0]),
        prim("PoleA", "Cylinder", DARK_WOOD, [0.15, 2.9, 0], [0.07, 0.45, 0.07], [0, 0, 15]),
        prim("PoleB", "Cylinder", DARK_WOOD, [-0.15, 2.9, 0], [0.07, 0.45, 0.07], [0, 0, -15])])
    tent2 = obj("SmallTent", [5.5, 0, 5], [0, 40, 0], children=[
        prim("Hide", "Cone", [0.6, 0.42, 0.28], [0, 1.1, 0], [2.4, 2.2, 2.4]),
        prim("Door", "Cone", [0.28, 0.2, 0.14], [0, 0.45, 0.8], [0.7, 0.9, 0.3], [-18, 0, 0])])
    rack = obj("DryingRack", [-1.5, 0, -5], [0, 20, 0], children=[
        prim("PostL", "Cylinder", DARK_WOOD, [-0.9, 0.75, 0], [0.1, 0.75, 0.1]),
        prim("PostR", "Cylinder", DARK_WOOD, [0.9, 0.75, 0], [0.1, 0.75, 0.1]),
        prim("Bar", "Cylinder", DARK_WOOD, [0, 1.45, 0], [0.08, 1.0, 0.08], [0, 0, 90]),
        prim("MeatA", "Box", [0.62, 0.22, 0.16], [-0.45, 1.1, 0], [0.3, 0.55, 0.12], [0, 0, 6]),
        prim("MeatB", "Box", [0.66, 0.26, 0.18], [0.35, 1.12, 0], [0.28, 0.5, 0.12], [0, 0, -5])])
    return [patch("Dirt", [0.5, 0.5], [9, 8], [0.56, 0.46, 0.3]), fire, tent, tent2, rack,
            boulder("Boulder1", [-7, -6.5], [2.4, 1.6, 2.0]), boulder("Boulder2", [7.5, -7], [1.6, 1.1, 1.4], rot=40),
            boulder("Boulder3", [-7.5, 7.5], [1.8, 1.3, 1.6], DARK_STONE, 70),
            bush("Bush1", [7.5, 1], 1.2), bush("Bush2", [-8, -1], 1.0), bush("Bush3", [1, 8], 0.9),
            nav_block("BlockTent", [-4, 0, 3.5], [2.8, 2.8]), nav_block("BlockSmallTent", [5.5, 0, 5], [2.0, 2.0]),
            nav_block("BlockBoulder1", [-7, 0, -6.5], [2.2, 1.8]), nav_block("BlockFire", [3.5, 0, -3.5], [1.3, 1.3])]


def stone_woods():
    menhirs = [prim(f"Menhir{i}", "Box", [0.6, 0.6, 0.58],
                    [2.6 * math.sin(i * 1.2566), 1.0, 2.6 * math.cos(i * 1.2566)],
                    [0.8, 2.0 + 0.3 * (i % 2), 0.5], [0, math.degrees(i * 1.2566), 3 * (i % 3 - 1)]) for i in range(5)]
    circle = obj("StoneCircle", [4, 0, 4.5], children=menhirs + [
        prim("Altar", "Box", [0.5, 0.5, 0.48], [0, 0.3, 0], [1.4, 0.6, 0.9], [0, 20, 0])])
    pond = obj("Pond", [-5, 0, -4.5], children=[
        prim("Shore", "Cylinder", [0.5, 0.45, 0.32], [0, 0.008, 0], [5.2, 0.004, 4.0]),
        prim("Water", "Cylinder", [0.25, 0.5, 0.72], [0, 0.016, 0], [4.4, 0.004, 3.3]),
        prim("Reed", "Cone", [0.4, 0.55, 0.25], [1.9, 0.4, 0.9], [0.2, 0.8, 0.2])])
    return [circle, pond,
            pine("Pine1", [-7.5, 6.5], 1.2), pine("Pine2", [-4.5, 8], 0.9), pine("Pine3", [7.5, -6.5], 1.1),
            pine("Pine4", [8.3, 8.5], 1.2), pine("Pine5", [4.5, -8.5], 0.8), leafy_tree("Oak", [8, 0], 1.0),
            boulder("Rock1", [-1.5, -7.5], [1.3, 0.9, 1.1]), bush("Bush1", [-8.5, 0.5], 1.1),
            nav_block("BlockPond", [-5, 0, -4.5], [4.4, 3.3]), nav_block("BlockAltar", [4, 0, 4.5], [1.4, 1.0]),
            nav_block("BlockPine1", [-7.5, 0, 6.5], [1.0, 1.0]), nav_block("BlockPine3", [7.5, 0, -6.5], [1.0, 1.0]),
            nav_block("BlockPine4", [8.3, 0, 8.5], [1.0, 1.0]), nav_block("BlockOak", [8, 0, 0], [1.0, 1.0])]


def stone_grass_a():
    green = [0.36, 0.62, 0.22]
    return [prim(f"Blade{i}", "Cone", [g * (0.9 + 0.08 * i) for g in green], [0.12 * (i - 1), 0.3, 0.05 * (i % 2)],
                 [0.14, 0.6 + 0.12 * i, 0.14], [8 * (i % 2), 0, 14 * (i - 1)]) for i in range(3)]


def stone_grass_b():
    return [prim("Tuft", "Sphere", [0.3, 0.52, 0.2], [0, 0.12, 0], [0.5, 0.3, 0.5]),
            prim("Stem", "Cylinder", [0.3, 0.5, 0.2], [0.05, 0.3, 0], [0.04, 0.2, 0.04]),
            prim("Flower", "Sphere", [0.95, 0.85, 0.3], [0.05, 0.52, 0], [0.16, 0.12, 0.16])]


def meat():
    return [prim("Meat", "Sphere", [0.66, 0.27, 0.18], [0, 0.35, 0], [0.55, 0.42, 0.45], [0, 0, 20]),
            prim("Fat", "Sphere", [0.82, 0.52, 0.4], [0.06, 0.46, 0.05], [0.3, 0.2, 0.3], [0, 0, 20]),
            prim("Bone", "Cylinder", [0.95, 0.92, 0.85], [0.38, 0.22, 0], [0.12, 0.2, 0.12], [0, 0, 70]),
            prim("KnobA", "Sphere", [0.95, 0.92, 0.85], [0.58, 0.17, 0.06], [0.14, 0.14, 0.14]),
            prim("KnobB", "Sphere", [0.95, 0.92, 0.85], [0.58, 0.15, -0.06], [0.14, 0.14, 0.14])]


# -------------------------------------------------------------------------------------------- age 2 bronze

MUD = [0.74, 0.6, 0.42]


def bronze_village():
    house = obj("House", [-5, 0, 4.5], [0, 10, 0], children=[
        prim("Walls", "Box", MUD, [0, 1.1, 0], [4.2, 2.2, 3.4]),
        prim("Roof", "Box", [0.72, 0.58, 0.4], [0, 2.28, 0], [4.5, 0.18, 3.7]),
        prim("Door", "Box", [0.3, 0.2, 0.12], [0.6, 0.7, -1.71], [0.8, 1.4, 0.05]),
        prim("Window", "Box", [0.25, 0.18, 0.12], [-1.2, 1.4, -1.71], [0.6, 0.5, 0.05]),
        prim("Beam", "Cylinder", WOOD, [1.8, 2.3, -1.85], [0.1, 0.25, 0.1], [90, 0, 0])])
    monument = obj("Monument", [4.5, 0, -4], children=[
        prim("Step", "Box", [0.78, 0.72, 0.6], [0, 0.2, 0], [2.4, 0.4, 2.4]),
        prim("Pedestal", "Box", [0.85, 0.79, 0.66], [0, 0.75, 0], [1.2, 0.7, 1.2]),
        prim("Pillar", "Cylinder", BRONZE, [0, 2.2, 0], [0.6, 0.75, 0.6]),
        prim("Crown", "Sphere", [0.9, 0.62, 0.3], [0, 3.15, 0], [0.8, 0.5, 0.8]),
        prim("Disc", "Cylinder", [0.95, 0.7, 0.3], [0, 3.6, 0], [0.9, 0.04, 0.9], [90, 0, 0])])
    pots = obj("Pots", [-0.5, 0, -6], children=[
        prim("PotA", "Sphere", [0.74, 0.38, 0.22], [0, 0.35, 0], [0.6, 0.7, 0.6]),
        prim("NeckA", "Cylinder", [0.7, 0.36, 0.2], [0, 0.75, 0], [0.28, 0.1, 0.28]),
        prim("PotB", "Sphere", [0.68, 0.34, 0.2], [0.7, 0.28, 0.3], [0.5, 0.55, 0.5]),
        prim("PotC", "Sphere", [0.8, 0.45, 0.26], [-0.5, 0.25, 0.5], [0.45, 0.5, 0.45])])
    return [patch("Square", [0, 0], [10, 9], [0.76, 0.66, 0.48]), house, monument, pots,
            palm("Palm1", [7, 5], 1.1), palm("Palm2", [-7.5, -5], 1.0), palm("Palm3", [8, -7.5], 0.9),
            boulder("Rock", [-8, 8], [1.4, 0.9, 1.2], [0.72, 0.64, 0.5]),
            nav_block("BlockHouse", [-5, 0, 4.5], [4.4, 3.6], [0, 10, 0]), nav_block("BlockMonument", [4.5, 0, -4], [2.4, 2.4]),
            nav_block("BlockPots", [-0.5, 0, -6], [1.4, 1.2])]


def bronze_ziggurat():
    zig = obj("Ziggurat", [-5.5, 0, 5.5], [0, 8, 0], children=[
        prim("Tier1", "Box", [0.8, 0.68, 0.48], [0, 0.5, 0], [6, 1, 6]),
        prim("Tier2", "Box", [0.84, 0.72, 0.52], [0, 1.5, 0], [4.4, 1, 4.4]),
        prim("Tier3", "Box", [0.88, 0.77, 0.56], [0, 2.5, 0], [2.8, 1, 2.8]),
        prim("Shrine", "Box", [0.7, 0.42, 0.25], [0, 3.3, 0], [1.4, 0.6, 1.4]),
        prim("Stairs", "Box", [0.76, 0.64, 0.45], [0, 1.0, -3.4], [1.4, 0.3, 2.2], [-38, 0, 0])])
    obelisk = obj("Obelisk", [4.5, 0, -2], children=[
        prim("Base", "Box", [0.78, 0.72, 0.6], [0, 0.25, 0], [1.4, 0.5, 1.4]),
        prim("Shaft", "Box", [0.86, 0.8, 0.68], [0, 2.2, 0], [0.7, 3.4, 0.7]),
        prim("Cap", "Cone", BRONZE, [0, 4.15, 0], [0.7, 0.5, 0.7], [0, 45, 0])])
    ore = obj("CopperOre", [2, 0, 6], children=[
        boulder("Rock", [0, 0], [1.6, 1.1, 1.4], [0.45, 0.5, 0.45]),
        prim("VeinA", "Sphere", [0.85, 0.45, 0.22], [0.35, 0.55, -0.4], [0.3, 0.25, 0.3]),
        prim("VeinB", "Sphere", [0.9, 0.5, 0.25], [-0.3, 0.4, -0.5], [0.25, 0.2, 0.25])])
    return [zig, obelisk, ore, patch("Sand", [4, -6], [7, 5], [0.76, 0.65, 0.46]),
            palm("Palm1", [7.5, 7], 1.0), palm("Palm2", [-8, -6], 1.15), palm("Palm3", [-1, -8], 0.85),
            boulder("Rock2", [8, -8], [1.0, 0.7, 0.9], [0.72, 0.64, 0.5]),
            nav_block("BlockZiggurat", [-5.5, 0, 5.5], [6.2, 6.2], [0, 8, 0]), nav_block("BlockObelisk", [4.5, 0, -2], [1.4, 1.4]),
            nav_block("BlockOre", [2, 0, 6], [1.6, 1.4])]


def bronze_grass_a():
    return [obj(f"Stalk{i}", [0.12 * (i - 1), 0, 0.06 * (i % 2)], [0, 0, 10 * (i - 1)], children=[
        prim("Stem", "Cylinder", [0.72, 0.66, 0.3], [0, 0.3, 0], [0.04, 0.3, 0.04]),
        prim("Ear", "Capsule", [0.88, 0.74, 0.35], [0, 0.7, 0], [0.09, 0.12, 0.09])]) for i in range(3)]


def bronze_grass_b():
    return [prim(f"Reed{i}", "Cone", [0.5, 0.55, 0.25], [0.1 * (i - 1), 0.35, 0], [0.1, 0.7 + 0.1 * i, 0.1],
                 [0, 0, 8 * (i - 1)]) for i in range(3)]


def copper():
    c = [0.86, 0.46, 0.24]
    return [prim("IngotA", "Box", c, [0, 0.1, -0.15], [0.62, 0.18, 0.26]),
            prim("IngotB", "Box", [0.8, 0.42, 0.22], [0, 0.1, 0.15], [0.62, 0.18, 0.26]),
            prim("IngotC", "Box", [0.92, 0.52, 0.28], [0, 0.28, 0], [0.62, 0.18, 0.26], [0, 90, 0])]


# ---------------------------------------------------------------------------------------------- age 3 iron

def iron_forge():
    forge = obj("Forge", [-4.5, 0, 4.5], [0, -10, 0], children=[
        prim("Hearth", "Box", DARK_STONE, [0, 0.75, 0], [3.2, 1.5, 2.4]),
        prim("Chimney", "Box", [0.38, 0.37, 0.36], [0.8, 2.6, 0.4], [0.9, 2.4, 0.9]),
        prim("Glow", "Box", [1.0, 0.45, 0.1], [-0.4, 0.75, -1.21], [1.2, 0.6, 0.02], unlit=True),
        prim("Coals", "Box", [1.0, 0.7, 0.2], [-0.4, 0.55, -1.22], [0.8, 0.15, 0.02], unlit=True),
        obj("Smoke", [0.8, 3.9, 0.4], [-90, 0, 0], comps=[{"type": "ParticleSystem", "settings": {
            "emissionRate": 3, "startLifetime": 2.5, "startSpeed": 0.8, "startSize": 0.7, "coneAngle": 15,
            "startColor": [0.45, 0.45, 0.45, 0.6], "endColor": [0.6, 0.6, 0.6, 0], "maxParticles": 16}}])])
    anvil = obj("Anvil", [-3, 0, 2.2], children=[
        prim("Stump", "Cylinder", DARK_WOOD, [0, 0.3, 0], [0.6, 0.3, 0.6]),
        prim("Foot", "Box", IRON, [0, 0.7, 0], [0.35, 0.2, 0.25]),
        prim("Face", "Box", [0.3, 0.31, 0.34], [0, 0.88, 0], [0.8, 0.18, 0.3]),
        prim("Horn", "Cone", [0.3, 0.31, 0.34], [0.5, 0.88, 0], [0.2, 0.3, 0.2], [0, 0, -90])])
    logs = obj("Woodpile", [4.5, 0, 4.5], [0, 30, 0], children=[
        prim(f"Log{i}", "Cylinder", [0.5 + 0.04 * (i % 2), 0.34, 0.2], [0.45 * (i % 3) - 0.45, 0.2 + 0.36 * (i // 3), 0],
             [0.36, 0.9, 0.36], [90, 0, 0]) for i in range(5)])
    barrels = obj("Barrels", [-6.5, 0, -4], children=[
        prim("BarrelA", "Cylinder", WOOD, [0, 0.5, 0], [0.8, 0.5, 0.8]),
        prim("HoopA", "Cylinder", IRON, [0, 0.75, 0], [0.84, 0.04, 0.84]),
        prim("BarrelB", "Cylinder", [0.5, 0.34, 0.2], [0.9, 0.45, 0.3], [0.75, 0.45, 0.75]),
        prim("HoopB", "Cylinder", IRON, [0.9, 0.7, 0.3], [0.79, 0.04, 0.79])])
    return [patch("Yard", [-1, 1.5], [9, 8], [0.42, 0.38, 0.3]), forge, anvil, logs, barrels,
            leafy_tree("Oak1", [7, -6], 1.1, [0.28, 0.44, 0.22]), leafy_tree("Oak2", [-7.5, 7.5], 0.9, [0.3, 0.48, 0.24]),
            pine("Pine", [7.5, 7.5], 1.0), boulder("Rock", [2, -7.5], [1.3, 0.9, 1.2]),
            nav_block("BlockForge", [-4.5, 0, 4.5], [3.4, 2.6], [0, -10, 0]), nav_block("BlockLogs", [4.5, 0, 4.5], [2.0, 1.4], [0, 30, 0]),
            nav_block("BlockBarrels", [-6, 0, -4], [2.0, 1.4]), nav_block("BlockOak1", [7, 0, -6], [1.0, 1.0])]


def iron_roundhouse():
    house = obj("Roundhouse", [-4.5, 0, 4.5], children=[
        prim("Wall", "Cylinder", [0.62, 0.52, 0.38], [0, 0.9, 0], [4.6, 0.9, 4.6]),
        prim("Thatch", "Cone", [0.76, 0.64, 0.34], [0, 2.75, 0], [5.6, 2.2, 5.6]),
        prim("Door", "Box", [0.25, 0.18, 0.12], [0, 0.7, -2.28], [0.9, 1.4, 0.1])])
    fence = obj("Palisade", [5.5, 0, 0], children=[
        obj(f"Stake{i}", [0, 0, -8.5 + i * 0.75], children=[
            prim("Post", "Cylinder", WOOD, [0, 0.8, 0], [0.34, 0.8, 0.34]),
            prim("Tip", "Cone", WOOD, [0, 1.75, 0], [0.34, 0.3, 0.34])]) for i in range(10)])
    stones = [prim(f"Standing{i}", "Box", [0.5, 0.52, 0.5], [x, 1.1, z], [0.7, 2.2, 0.45], [3, ry, 4])
              for i, (x, z, ry) in enumerate([(2, -5, 20), (3.2, -6.5, 60), (0.6, -6.8, -30)])]
    return [house, fence] + stones + [
        prim("Path", "Box", [0.45, 0.38, 0.28], [-4.5, 0.008, -1.2], [1.4, 0.004, 6.4]),
        pine("Pine1", [-7.5, -7], 1.1), pine("Pine2", [8.3, 7.5], 0.9), leafy_tree("Oak", [-8, 8], 0.95, [0.3, 0.46, 0.22]),
        bush("Bush", [1, 7.5], 1.0, [0.3, 0.42, 0.22]),
        nav_block("BlockHouse", [-4.5, 0, 4.5], [4.4, 4.4]), nav_block("BlockFence", [5.5, 0, -5.1], [0.6, 7.4]),
        nav_block("BlockStones", [2, 0, -6], [3.6, 2.4])]


def iron_grass_a():
    fern = [0.22, 0.45, 0.2]
    return [prim(f"Frond{i}", "Sphere", fern, [0.22 * math.sin(i * 2.09), 0.18, 0.22 * math.cos(i * 2.09)],
                 [0.16, 0.08, 0.55], [-25, math.degrees(i * 2.09), 0]) for i in range(3)]


def iron_grass_b():
    return [prim("Heather", "Sphere", [0.55, 0.35, 0.55], [0, 0.15, 0], [0.5, 0.32, 0.5]),
            prim("Leaves", "Sphere", [0.3, 0.4, 0.25], [0.12, 0.1, 0.1], [0.4, 0.22, 0.4])]


def gold_nuggets():
    return [prim("NuggetA", "Sphere", GOLD, [0, 0.18, 0], [0.42, 0.32, 0.36], [20, 30, 10]),
            prim("NuggetB", "Sphere", [0.95, 0.72, 0.15], [0.28, 0.13, 0.15], [0.3, 0.24, 0.26], [0, 60, 30]),
            prim("NuggetC", "Sphere", [1.0, 0.86, 0.35], [-0.22, 0.12, 0.2], [0.26, 0.2, 0.24], [40, 0, 0]),
            prim("Shine", "Sphere", [1.0, 1.0, 0.8], [-0.05, 0.3, -0.1], [0.1, 0.1, 0.1], unlit=True)]


# ------------------------------------------------------------------------------------------- age 4 medieval

CASTLE = [0.66, 0.64, 0.6]


def battlement(name, pos, length, rot):
    merlons = [prim(f"Merlon{i}", "Box", CASTLE, [-length / 2 + 0.4 + i * 0.9, 2.95, 0], [0.5, 0.5, 1.0])
               for i in range(int(length / 0.9))]
    return obj(name, pos, [0, rot, 0], children=[prim("Wall", "Box", [0.62, 0.6, 0.56], [0, 1.35, 0], [length, 2.7, 1.0])] + merlons)


def medieval_castle():
    tower = obj("Tower", [-6, 0, 6], children=[
        prim("Keep", "Cylinder", CASTLE, [0, 2.1, 0], [3.2, 2.1, 3.2]),
        prim("Ledge", "Cylinder", [0.58, 0.56, 0.52], [0, 4.3, 0], [3.6, 0.15, 3.6]),
        prim("Roof", "Cone", [0.3, 0.35, 0.6], [0, 5.3, 0], [3.8, 2.0, 3.8]),
        prim("Flag", "Box", [0.85, 0.15, 0.12], [0.4, 6.6, 0], [0.7, 0.4, 0.03]),
        prim("Pole", "Cylinder", DARK_WOOD, [0, 6.5, 0], [0.05, 0.35, 0.05]),
        prim("Window", "Box", [0.15, 0.12, 0.1], [0, 3.0, -1.6], [0.35, 0.6, 0.05])])
    gate = obj("Gate", [1, 0, 6], children=[
        prim("Arch", "Box", [0.25, 0.18, 0.12], [0, 1.0, -0.52], [1.6, 2.0, 0.05]),
        prim("Banner", "Box", [0.8, 0.15, 0.15], [1.6, 1.6, -0.52], [0.6, 1.1, 0.03])])
    cart = obj("Cart", [4, 0, -3], [0, 25, 0], children=[
        prim("Bed", "Box", WOOD, [0, 0.7, 0], [1.4, 0.3, 2.2]),
        prim("WheelL", "Cylinder", DARK_WOOD, [-0.8, 0.45, 0], [0.9, 0.06, 0.9], [0, 0, 90]),
        prim("WheelR", "Cylinder", DARK_WOOD, [0.8, 0.45, 0], [0.9, 0.06, 0.9], [0, 0, 90]),
        prim("Hay", "Sphere", [0.88, 0.78, 0.4], [0, 1.05, 0], [1.3, 0.6, 2.0])])
    return [tower, battlement("WallNorth", [0.5, 0, 6.5], 9, 0), battlement("WallWest", [-6.5, 0, 0], 8, 90), gate, cart,
            prim("Road", "Box", [0.55, 0.47, 0.34], [1.0, 0.008, -2], [2.2, 0.004, 16]),
            leafy_tree("Tree1", [7.5, -7.5], 1.05), leafy_tree("Tree2", [-5, -7], 0.9),
            bush("Bush1", [7.5, 3], 1.0), bush("Bush2", [-2.5, -4], 0.8),
            nav_block("BlockTower", [-6, 0, 6], [3.2, 3.2]), nav_block("BlockWallN", [0.5, 0, 6.5], [9, 1.0]),
            nav_block("BlockWallW", [-6.5, 0, 0], [1.0, 8]), nav_block("BlockCart", [4, 0, -3], [1.8, 2.4], [0, 25, 0]),
            nav_block("BlockTree1", [7.5, 0, -7.5], [1.0, 1.0])]


def timber_house(name, pos, rot, roof):
    beams = [prim(f"Beam{i}", "Box", DARK_WOOD, [x, 1.0, -1.51], [0.12, 2.0, 0.04]) for i, x in enumerate([-1.6, 0, 1.6])]
    return obj(name, pos, [0, rot, 0], children=[
        prim("Walls", "Box", [0.92, 0.88, 0.78], [0, 1.0, 0], [3.4, 2.0, 3.0]),
        prim("Sill", "Box", DARK_WOOD, [0, 1.0, -1.51], [3.4, 0.12, 0.04]),
        gabled_roof("Roof", 2.0, 3.8, 3.4, roof),
        prim("Door", "Box", [0.4, 0.26, 0.15], [0.8, 0.6, -1.52], [0.7, 1.2, 0.04]),
        prim("Chimney", "Box", [0.55, 0.3, 0.25], [-1.0, 3.0, 0.5], [0.45, 1.0, 0.45])] + beams)


def medieval_village():
    well = obj("Well", [-3.5, 0, -3.5], children=[
        prim("Ring", "Cylinder", STONE, [0, 0.4, 0], [1.5, 0.4, 1.5]),
        prim("Water", "Cylinder", [0.2, 0.35, 0.5], [0, 0.81, 0], [1.2, 0.01, 1.2]),
        prim("PostL", "Cylinder", DARK_WOOD, [-0.65, 1.2, 0], [0.1, 0.8, 0.1]),
        prim("PostR", "Cylinder", DARK_WOOD, [0.65, 1.2, 0], [0.1, 0.8, 0.1]),
        gabled_roof("Roof", 2.1, 1.8, 1.6, [0.6, 0.25, 0.18])])
    hay = [prim(f"Hay{i}", "Sphere", [0.9, 0.8, 0.42], [x, 0.4, z], [1.3, 0.9, 1.3]) for i, (x, z) in enumerate([(6.5, -6), (7.5, -4.6)])]
    return [patch("Green", [2, 1], [7, 7], [0.68, 0.62, 0.46]),
            timber_house("HouseA", [-4.5, 0, 4], 10, [0.66, 0.26, 0.18]),
            timber_house("HouseB", [5, 0, 5.5], -25, [0.5, 0.22, 0.18]), well] + hay + [
            leafy_tree("Tree1", [-7.5, -5], 1.1), leafy_tree("Tree2", [-2, -8], 0.9), bush("Bush", [8, 1], 0.9),
            nav_block("BlockHouseA", [-4.5, 0, 4], [3.4, 3.0], [0, 10, 0]), nav_block("BlockHouseB", [5, 0, 5.5], [3.4, 3.0], [0, -25, 0]),
            nav_block("BlockWell", [-3.5, 0, -3.5], [1.5, 1.5]), nav_block("BlockHay", [7, 0, -5.3], [2.4, 2.6]),
            nav_block("BlockTree1", [-7.5, 0, -5], [1.0, 1.0])]


def medieval_grass_a():
    colors = [[0.9, 0.2, 0.2], [0.95, 0.95, 0.95], [0.95, 0.8, 0.2]]
    return [obj(f"Flower{i}", [0.15 * (i - 1), 0, 0.08 * (i % 2)], children=[
        prim("Stem", "Cylinder", [0.25, 0.5, 0.2], [0, 0.2, 0], [0.03, 0.2, 0.03]),
        prim("Bloom", "Sphere", colors[i], [0, 0.42, 0], [0.14, 0.1, 0.14])]) for i in range(3)]


def medieval_grass_b():
    return [prim("Clump", "Sphere", [0.28, 0.5, 0.22], [0, 0.16, 0], [0.6, 0.36, 0.55]),
            prim("Clump2", "Sphere", [0.32, 0.56, 0.25], [0.2, 0.12, 0.1], [0.35, 0.26, 0.35])]


def gold_coins():
    coins = [prim(f"Coin{i}", "Cylinder", [1.0, 0.78 + 0.03 * (i % 2), 0.22], [0.02 * i, 0.03 + 0.065 * i, 0.015 * i],
                  [0.42, 0.03, 0.42]) for i in range(5)]
    return coins + [prim("Bar", "Box", GOLD, [0.42, 0.1, 0.05], [0.2, 0.18, 0.46], [0, 20, 0]),
                    prim("Shine", "Sphere", [1.0, 1.0, 0.8], [0.05, 0.4, 0.05], [0.1, 0.1, 0.1], unlit=True)]


# ---------------------------------------------------------------------------------------- age 5 industrial

BRICK = [0.62, 0.3, 0.22]


def smoke(pos):
    return obj("Smoke", pos, [-90, 0, 0], comps=[{"type": "ParticleSystem", "settings": {
        "emissionRate": 4, "startLifetime": 3, "startSpeed": 1.0, "startSize": 1.0, "coneAngle": 12,
        "startColor": [0.3, 0.3, 0.3, 0.7], "endColor": [0.55, 0.55, 0.55, 0], "maxParticles": 20}}])


def industrial_factory():
    teeth = [prim(f"Tooth{i}", "Box", [0.4, 0.42, 0.46], [-2.25 + 1.5 * i, 3.45, 0], [1.1, 1.1, 4.2], [0, 0, 45]) for i in range(4)]
    windows = [prim(f"Window{i}", "Box", [0.95, 0.8, 0.45], [-2.3 + 1.55 * i, 1.6, -2.01], [0.8, 1.0, 0.03], unlit=True) for i in range(4)]
    factory = obj("Factory", [-4.5, 0, 5.5], children=[
        prim("Hall", "Box", BRICK, [0, 1.5, 0], [6.4, 3.0, 4.0]),
        prim("Chimney1", "Cylinder", [0.5, 0.25, 0.2], [2.4, 3.5, 1.2], [0.8, 2.0, 0.8]),
        prim("Chimney2", "Cylinder", [0.5, 0.25, 0.2], [1.2, 3.2, 1.4], [0.7, 1.7, 0.7]),
        prim("Band", "Cylinder", [0.3, 0.3, 0.3], [2.4, 5.3, 1.2], [0.86, 0.12, 0.86]),
        smoke([2.4, 5.6, 1.2]), smoke([1.2, 5.0, 1.4]),
        prim("Door", "Box", [0.25, 0.25, 0.28], [0, 0.9, -2.02], [1.4, 1.8, 0.03])] + teeth + windows)
    pipes = obj("Pipes", [3.5, 0, 5], children=[
        prim("Tank", "Cylinder", [0.45, 0.47, 0.5], [0, 1.0, 0], [1.8, 1.0, 1.8]),
        prim("Pipe", "Cylinder", [0.5, 0.42, 0.32], [-1.7, 1.6, 0], [0.3, 1.6, 0.3], [0, 0, 90]),
        prim("Valve", "Cylinder", [0.75, 0.2, 0.15], [0, 2.1, 0], [0.5, 0.08, 0.5])])
    crates = obj("Crates", [5.5, 0, -4], [0, 15, 0], children=[
        crate("A", [0, 0], 1.0), crate("B", [1.05, 0.1], 0.9, [0.52, 0.4, 0.24]), crate("C", [0.4, 0.05], 0.8, [0.66, 0.5, 0.3], 10, 1.0)])
    return [prim("Cobbles", "Box", [0.36, 0.34, 0.33], [-3, 0.008, -0.5], [8, 0.004, 4]), factory, pipes, crates,
            prim("Lamp", "Cylinder", [0.15, 0.15, 0.15], [-7.5, 1.4, -3], [0.12, 1.4, 0.12]),
            prim("LampGlow", "Sphere", [1.0, 0.85, 0.5], [-7.5, 2.9, -3], [0.35, 0.35, 0.35], unlit=True),
            bush("DeadBush", [-7.5, -7.5], 1.0, [0.38, 0.36, 0.22]),
            nav_block("BlockFactory", [-4.5, 0, 5.5], [6.4, 4.0]), nav_block("BlockTank", [3.5, 0, 5], [1.8, 1.8]),
            nav_block("BlockCrates", [6, 0, -4], [2.4, 1.6], [0, 15, 0])]


def industrial_railway():
    rails = [prim(f"Rail{i}", "Box", [0.55, 0.55, 0.58], [0, 0.12, z], [20, 0.1, 0.1]) for i, z in enumerate([-0.75, 0.75])]
    sleepers = [prim(f"Sleeper{i}", "Box", [0.35, 0.26, 0.18], [-9.4 + i * 1.25, 0.04, 0], [0.35, 0.08, 2.3]) for i in range(16)]
    tower = obj("WaterTower", [-4.5, 0, 5], children=[
        prim(f"Leg{i}", "Cylinder", DARK_WOOD, [x, 1.2, z], [0.18, 1.2, 0.18]) for i, (x, z) in
        enumerate([(-0.8, -0.8), (0.8, -0.8), (-0.8, 0.8), (0.8, 0.8)])] + [
        prim("Tank", "Cylinder", [0.45, 0.34, 0.26], [0, 3.1, 0], [2.2, 0.75, 2.2]),
        prim("Lid", "Cone", [0.3, 0.3, 0.32], [0, 4.15, 0], [2.4, 0.6, 2.4]),
        prim("Spout", "Cylinder", [0.3, 0.3, 0.32], [0.9, 2.7, -0.9], [0.12, 0.5, 0.12], [45, 0, 0])])
    shed = obj("Shed", [4, 0, -5], [0, -8, 0], children=[
        prim("Walls", "Box", BRICK, [0, 1.2, 0], [4, 2.4, 3]),
        gabled_roof("Roof", 2.4, 4.2, 3.3, [0.3, 0.3, 0.33]),
        prim("Door", "Box", [0.25, 0.22, 0.2], [0, 0.9, -1.51], [1.4, 1.8, 0.03])])
    return [obj("Track", children=sleepers + rails), tower, shed,
            prim("Coal", "Sphere", [0.12, 0.12, 0.13], [-3, 0.2, -5], [2.0, 0.6, 1.6]),
            crate("Crate", [6.5, 4.5], 1.0), crate("Crate2", [7.5, 5.5], 0.8, [0.5, 0.38, 0.24], 20),
            bush("DeadBush", [7.5, -8], 0.9, [0.4, 0.38, 0.24]),
            nav_block("BlockTower", [-4.5, 0, 5], [2.2, 2.2]), nav_block("BlockShed", [4, 0, -5], [4, 3], [0, -8, 0]),
            nav_block("BlockCoal", [-3, 0, -5], [2.0, 1.6])]


def industrial_grass_a():
    return [prim(f"Weed{i}", "Cone", [0.5, 0.45, 0.26], [0.1 * (i - 1), 0.25, 0.04 * i], [0.1, 0.5 + 0.1 * i, 0.1],
                 [0, 0, 15 * (i - 1)]) for i in range(3)]


def industrial_grass_b():
    return [prim("Shrub", "Sphere", [0.34, 0.36, 0.22], [0, 0.14, 0], [0.5, 0.3, 0.5]),
            prim("Stick", "Cylinder", [0.35, 0.28, 0.2], [0.1, 0.35, 0], [0.04, 0.25, 0.04], [0, 0, 20])]


def grenades():
    def grenade(name, pos, rot):
        return obj(name, pos, rot, children=[
            prim("Shell", "Sphere", [0.3, 0.36, 0.2], [0, 0.22, 0], [0.36, 0.44, 0.36]),
            prim("Band", "Cylinder", [0.24, 0.28, 0.16], [0, 0.22, 0], [0.38, 0.03, 0.38]),
            prim("Fuse", "Cylinder", [0.55, 0.55, 0.58], [0, 0.48, 0], [0.14, 0.06, 0.14]),
            prim("Lever", "Box", [0.6, 0.6, 0.62], [0.09, 0.38, 0], [0.04, 0.22, 0.08], [0, 0, 15]),
            prim("Pin", "Cylinder", [0.85, 0.75, 0.3], [-0.1, 0.5, 0], [0.09, 0.01, 0.09], [0, 0, 90])])
    return [grenade("GrenadeA", [-0.15, 0, 0], [0, 0, 0]), grenade("GrenadeB", [0.25, 0, 0.15], [0, 40, 0])]


# ------------------------------------------------------------------------------------------- age 6 modern

GLASS = [0.42, 0.58, 0.72]
CONCRETE = [0.7, 0.7, 0.7]


def office(name, pos, size, color, floors):
    w, h, d = size
    strips = [prim(f"Floor{i}", "Box", [0.85, 0.92, 1.0], [0, 0.7 + i * (h - 0.6) / floors, -d / 2 - 0.01], [w * 0.86, 0.35, 0.02], unlit=True)
              for i in range(floors)]
    side = [prim(f"Side{i}", "Box", [0.75, 0.85, 0.95], [-w / 2 - 0.01, 0.7 + i * (h - 0.6) / floors, 0], [0.02, 0.35, d * 0.86], unlit=True)
            for i in range(floors)]
    return obj(name, pos, children=[
        prim("Block", "Box", color, [0, h / 2, 0], [w, h, d]),
        prim("Roof", "Box", [0.55, 0.56, 0.58], [0, h + 0.1, 0], [w + 0.2, 0.2, d + 0.2]),
        prim("AirCon", "Box", [0.8, 0.8, 0.8], [w * 0.2, h + 0.45, d * 0.1], [1.0, 0.5, 0.8])] + strips + side)


def street_tree(name, pos):
    return obj(name, [pos[0], 0, pos[1]], children=[
        prim("Planter", "Box", CONCRETE, [0, 0.2, 0], [1.0, 0.4, 1.0]),
        prim("Trunk", "Cylinder", WOOD, [0, 0.9, 0], [0.18, 0.6, 0.18]),
        prim("Crown", "Sphere", [0.3, 0.55, 0.25], [0, 1.9, 0], [1.4, 1.4, 1.4])])


def modern_offices():
    return [slab("Plaza", [-2.5, 2.5], [13, 13], [0.62, 0.62, 0.6]),
            office("Tower", [-5, 0, 5], [5, 4.8, 5], GLASS, 4), office("Annex", [1.5, 0, 6.5], [4, 3.0, 3], [0.75, 0.72, 0.65], 2),
            street_tree("Tree1", [-3, -2]), street_tree("Tree2", [-6, -2]), street_tree("Tree3", [4, 1.5]),
            prim("Bench", "Box", [0.5, 0.35, 0.2], [2.8, 0.25, -2.5], [1.6, 0.1, 0.5]),
            prim("Fountain", "Cylinder", CONCRETE, [-4, 0.25, -5.5], [2.4, 0.25, 2.4]),
            prim("FountainWater", "Cylinder", [0.35, 0.6, 0.85], [-4, 0.51, -5.5], [2.1, 0.01, 2.1]),
            prim("Jet", "Cylinder", [0.7, 0.85, 1.0], [-4, 0.9, -5.5], [0.15, 0.4, 0.15], unlit=True),
            prim("Lawn", "Box", [0.34, 0.56, 0.28], [6, 0.012, -6], [6, 0.004, 6]),
            street_tree("Tree4", [6.5, -6.5]),
            nav_block("BlockTower", [-5, 0, 5], [5, 5]), nav_block("BlockAnnex", [1.5, 0, 6.5], [4, 3]),
            nav_block("BlockFountain", [-4, 0, -5.5], [2.4, 2.4])]


def car(name, pos, rot, color):
    return obj(name, pos, [0, rot, 0], children=[
        prim("Body", "Box", color, [0, 0.5, 0], [1.7, 0.6, 3.8]),
        prim("Cabin", "Box", [0.25, 0.32, 0.4], [0, 1.05, -0.2], [1.5, 0.55, 2.0]),
        prim("Roof", "Box", color, [0, 1.34, -0.2], [1.5, 0.04, 1.9])] + [
        prim(f"Wheel{i}", "Cylinder", [0.1, 0.1, 0.1], [x, 0.32, z], [0.62, 0.12, 0.62], [0, 0, 90])
        for i, (x, z) in enumerate([(-0.85, 1.2), (0.85, 1.2), (-0.85, -1.2), (0.85, -1.2)])])


def modern_street():
    dashes = [prim(f"Dash{i}", "Box", [0.95, 0.95, 0.9], [-9 + i * 2.5, 0.03, 0], [1.2, 0.01, 0.15], unlit=True) for i in range(8)]
    lamps = [obj(f"Lamp{i}", [x, 0, 3.1], children=[
        prim("Pole", "Cylinder", [0.3, 0.3, 0.32], [0, 1.6, 0], [0.12, 1.6, 0.12]),
        prim("Head", "Box", [0.3, 0.3, 0.32], [0, 3.2, -0.3], [0.3, 0.12, 0.8]),
        prim("Light", "Box", [1.0, 0.95, 0.75], [0, 3.13, -0.45], [0.22, 0.04, 0.4], unlit=True)]) for i, x in enumerate([-6, 4])]
    return [obj("Road", children=[
                prim("Asphalt", "Box", [0.22, 0.22, 0.24], [0, 0.012, 0], [20, 0.02, 5]),
                prim("CurbN", "Box", CONCRETE, [0, 0.08, 2.6], [20, 0.16, 0.25]),
                prim("CurbS", "Box", CONCRETE, [0, 0.08, -2.6], [20, 0.16, 0.25])] + dashes),
            car("Taxi", [-5.5, 0, -1.2], 90, [0.95, 0.78, 0.15]), car("Car", [5.5, 0, 1.2], -90, [0.75, 0.15, 0.15])] + lamps + [
            office("Shop", [-5, 0, 7], [6, 2.8, 3.5], [0.8, 0.76, 0.7], 1),
            prim("BusStop", "Box", [0.5, 0.7, 0.85], [3, 1.2, -4], [2.5, 0.1, 1.0]),
            prim("BusPostL", "Cylinder", [0.3, 0.3, 0.32], [1.9, 0.6, -4], [0.08, 0.6, 0.08]),
            prim("BusPostR", "Cylinder", [0.3, 0.3, 0.32], [4.1, 0.6, -4], [0.08, 0.6, 0.08]),
            street_tree("Tree1", [7, -6.5]), street_tree("Tree2", [-7, -6.5]), street_tree("Tree3", [7.5, 7]),
            nav_block("BlockShop", [-5, 0, 7], [6, 3.5]), nav_block("BlockTaxi", [-5.5, 0, -1.2], [3.8, 1.7]),
            nav_block("BlockCar", [5.5, 0, 1.2], [3.8, 1.7])]


def modern_grass_a():
    return [prim("Hedge", "Box", [0.24, 0.45, 0.2], [0, 0.25, 0], [0.9, 0.5, 0.4]),
            prim("HedgeTop", "Box", [0.28, 0.5, 0.22], [0, 0.52, 0], [0.8, 0.06, 0.32])]


def modern_grass_b():
    return [prim("Pot", "Cylinder", [0.75, 0.72, 0.68], [0, 0.2, 0], [0.5, 0.2, 0.5]),
            prim("Plant", "Sphere", [0.3, 0.55, 0.25], [0, 0.5, 0], [0.5, 0.4, 0.5]),
            prim("Bloom", "Sphere", [0.95, 0.35, 0.55], [0.1, 0.68, -0.1], [0.15, 0.12, 0.15])]


def ammunition():
    bullets = [obj(f"Round{i}", [-0.15 + 0.15 * i, 0.42, -0.05], children=[
        prim("Case", "Cylinder", [0.85, 0.65, 0.25], [0, 0.08, 0], [0.1, 0.08, 0.1]),
        prim("Tip", "Cone", [0.7, 0.45, 0.3], [0, 0.21, 0], [0.1, 0.1, 0.1])]) for i in range(3)]
    return [prim("Box", "Box", [0.3, 0.36, 0.2], [0, 0.18, 0], [0.7, 0.36, 0.42]),
            prim("Lid", "Box", [0.26, 0.32, 0.18], [0, 0.37, 0], [0.72, 0.04, 0.44]),
            prim("Stripe", "Box", [0.95, 0.8, 0.2], [0, 0.2, -0.215], [0.5, 0.08, 0.01])] + bullets


# ----------------------------------------------------------------------------------------- characters

def club():
    return [obj("Weapon", [0, -0.62, 0.05], [80, 0, 0], children=[
        prim("Handle", "Cylinder", WOOD, [0, 0.35, 0], [0.08, 0.35, 0.08]),
        prim("Head", "Capsule", [0.5, 0.35, 0.2], [0, 0.75, 0], [0.2, 0.2, 0.2]),
        prim("Stone", "Sphere", [0.5, 0.5, 0.48], [0, 0.85, 0.05], [0.22, 0.18, 0.2])]), muzzle([0, -0.62, 0.9])]


def sword(blade, guard):
    return [obj("Weapon", [0, -0.62, 0.05], [80, 0, 0], children=[
        prim("Grip", "Cylinder", DARK_WOOD, [0, 0.05, 0], [0.06, 0.1, 0.06]),
        prim("Guard", "Box", guard, [0, 0.16, 0], [0.34, 0.05, 0.07]),
        prim("Blade", "Box", blade, [0, 0.6, 0], [0.09, 0.85, 0.03])]), muzzle([0, -0.62, 1.0])]


def axe():
    return [obj("Weapon", [0, -0.62, 0.05], [80, 0, 0], children=[
        prim("Haft", "Cylinder", WOOD, [0, 0.35, 0], [0.06, 0.42, 0.06]),
        prim("Blade", "Box", IRON, [0.14, 0.7, 0], [0.3, 0.26, 0.04])]), muzzle([0, -0.62, 0.8])]


def spear():
    return [obj("Weapon", [0, -0.62, 0.05], [80, 0, 0], children=[
        prim("Shaft", "Cylinder", WOOD, [0, 0.4, 0], [0.05, 1.0, 0.05]),
        prim("Tip", "Cone", BRONZE, [0, 1.5, 0], [0.1, 0.25, 0.1])]), muzzle([0, -0.62, 1.5])]


def rifle(body, stock):
    return [obj("Weapon", [0, -0.62, 0.05], [180, 0, 0], children=[
        prim("Barrel", "Cylinder", [0.15, 0.15, 0.16], [0, 0.55, 0.02], [0.05, 0.4, 0.05]),
        prim("Receiver", "Box", body, [0, 0.15, 0], [0.08, 0.35, 0.12]),
        prim("Stock", "Box", stock, [0, -0.15, -0.03], [0.07, 0.3, 0.14])]), muzzle([0, -0.62, 1.05])]


def shield(color, rim, shape="Cylinder", scale=(0.6, 0.03, 0.6)):
    return [obj("Shield", [-0.1, -0.45, 0.1], [0, 0, 90], children=[
        prim("Board", shape, color, [0, 0, 0], list(scale)),
        prim("Boss", "Sphere", rim, [0, -0.04, 0], [0.15, 0.08, 0.15])])]


def hat(name, shape, color, pos, scale, rot=None):
    return prim(name, shape, color, pos, scale, rot)


AGES = [
    {   # 1: Stone Age — camps of hide tents on green grassland; the resource is meat.
        "name": "Stone Age", "ground": [0.55, 0.72, 0.36], "sky": [0.62, 0.76, 0.9], "tiles": [stone_camp, stone_woods],
        "light": {"rotation": [50, -35, 0], "color": [1.0, 0.94, 0.82], "intensity": 1.0, "ambient": [0.45, 0.45, 0.4]},
        "grass": [stone_grass_a, stone_grass_b], "resource": [0.8, 0.32, 0.2], "pickable": meat, "marker": [1.0, 0.9, 0.75],
        "enemy": {"skin": [0.72, 0.52, 0.38], "shirt": [0.58, 0.2, 0.12], "pants": [0.5, 0.3, 0.18], "sleeve": [0.72, 0.52, 0.38],
                  "headwear": [hat("Hair", "Sphere", [0.2, 0.14, 0.1], [0, 0.2, -0.03], [0.42, 0.3, 0.42]),
                               hat("Brow", "Box", [0.2, 0.14, 0.1], [0, 0.2, 0.14], [0.3, 0.06, 0.1])],
                  "rightHand": club()[:1]},
        "player": {"skin": SKIN, "shirt": DEEP, "pants": DARK_CLOTH, "sleeve": DEEP,
                   "torsoExtras": [prim("Strap", "Box", [0.3, 0.2, 0.12], [0, 1.12, 0], [0.5, 0.07, 0.37], [0, 0, 30])],
                   "headwear": [hat("Hair", "Sphere", [0.2, 0.12, 0.06], [0, 0.2, -0.04], [0.41, 0.28, 0.41])],
                   "rightHand": club(), "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerMelee.json", "range": 2.0, "enemySpeed": 2.2,
    },
    {   # 2: Bronze Age — mud-brick towns, ziggurats and palms on sand; copper.
        "name": "Bronze Age", "ground": [0.7, 0.6, 0.43], "sky": [0.7, 0.78, 0.88], "tiles": [bronze_village, bronze_ziggurat],
        "light": {"rotation": [55, -20, 0], "color": [1.0, 0.95, 0.86], "intensity": 1.0, "ambient": [0.47, 0.45, 0.42]},
        "grass": [bronze_grass_a, bronze_grass_b], "resource": [0.9, 0.52, 0.25], "pickable": copper, "marker": [1.0, 0.75, 0.55],
        "enemy": {"skin": [0.7, 0.5, 0.36], "shirt": [0.7, 0.18, 0.14], "pants": [0.85, 0.8, 0.65], "sleeve": [0.7, 0.5, 0.36],
                  "headwear": [hat("Helmet", "Cone", BRONZE, [0, 0.3, 0], [0.44, 0.36, 0.44]),
                               hat("Crest", "Box", [0.75, 0.15, 0.12], [0, 0.45, -0.05], [0.05, 0.2, 0.35])],
                  "rightHand": spear()[:1]},
        "player": {"skin": SKIN, "shirt": DEEP, "pants": DARK_CLOTH, "sleeve": DEEP,
                   "headwear": [hat("Band", "Cylinder", BRONZE, [0, 0.17, 0], [0.4, 0.04, 0.4]),
                                hat("Hair", "Sphere", [0.2, 0.14, 0.1], [0, 0.22, -0.04], [0.4, 0.25, 0.4])],
                   "rightHand": sword(BRONZE, [0.6, 0.4, 0.2]), "leftHand": shield(BRONZE, [0.6, 0.38, 0.18]),
                   "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerMelee.json", "range": 2.1, "enemySpeed": 2.3,
    },
    {   # 3: Iron Age — forges, roundhouses and palisades under a cool sky; gold nuggets.
        "name": "Iron Age", "ground": [0.6, 0.7, 0.48], "sky": [0.6, 0.68, 0.8], "tiles": [iron_forge, iron_roundhouse],
        "light": {"rotation": [45, -50, 0], "color": [0.9, 0.93, 1.0], "intensity": 0.95, "ambient": [0.4, 0.44, 0.5]},
        "grass": [iron_grass_a, iron_grass_b], "resource": [1.0, 0.82, 0.25], "pickable": gold_nuggets, "marker": [1.0, 0.92, 0.5],
        "enemy": {"skin": [0.8, 0.62, 0.5], "shirt": [0.62, 0.14, 0.14], "pants": [0.35, 0.3, 0.25], "sleeve": [0.62, 0.14, 0.14],
                  "torsoExtras": [prim("Mail", "Capsule", IRON, [0, 1.18, 0], [0.55, 0.28, 0.37])],
                  "headwear": [hat("Helmet", "Sphere", IRON, [0, 0.17, 0], [0.43, 0.3, 0.43]),
                               hat("Crest", "Box", [0.8, 0.1, 0.1], [0, 0.33, 0], [0.06, 0.12, 0.4])],
                  "rightHand": sword(IRON, IRON)[:1], "leftHand": shield([0.65, 0.12, 0.12], GOLD, "Box", (0.85, 0.05, 0.55))},
        "player": {"skin": SKIN, "shirt": DEEP, "pants": DARK_CLOTH, "sleeve": DEEP,
                   "headwear": [hat("Helmet", "Sphere", IRON, [0, 0.17, 0], [0.42, 0.28, 0.42]),
                                hat("Nose", "Box", IRON, [0, 0.08, 0.19], [0.05, 0.16, 0.04])],
                   "rightHand": axe(), "leftHand": shield(DEEP, IRON),
                   "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerMelee.json", "range": 2.1, "enemySpeed": 2.4,
    },
    {   # 4: Middle Ages — castle towers and timber villages on lush meadows; gold coins.
        "name": "Middle Ages", "ground": [0.52, 0.72, 0.4], "sky": [0.6, 0.74, 0.88], "tiles": [medieval_castle, medieval_village],
        "light": {"rotation": [50, -30, 0], "color": [1.0, 0.96, 0.86], "intensity": 1.0, "ambient": [0.42, 0.46, 0.45]},
        "grass": [medieval_grass_a, medieval_grass_b], "resource": [1.0, 0.86, 0.3], "pickable": gold_coins, "marker": [1.0, 0.92, 0.5],
        "enemy": {"skin": [0.8, 0.62, 0.5], "shirt": [0.2, 0.2, 0.22], "pants": [0.28, 0.28, 0.3], "sleeve": [0.34, 0.34, 0.37],
                  "hands": [0.3, 0.3, 0.33], "boots": [0.2, 0.2, 0.22],
                  "torsoExtras": [prim("Tabard", "Box", [0.7, 0.1, 0.1], [0, 1.0, 0.13], [0.4, 0.7, 0.12])],
                  "headColor": [0.34, 0.34, 0.37], "headShape": "Box", "headScale": [0.38, 0.42, 0.38],
                  "eyes": [0.9, 0.2, 0.1], "eyesUnlit": True,
                  "headwear": [hat("Plume", "Sphere", [0.8, 0.1, 0.1], [0, 0.36, -0.05], [0.16, 0.25, 0.3])],
                  "rightHand": sword(STEEL, [0.3, 0.3, 0.3])[:1], "leftHand": shield([0.6, 0.1, 0.1], [0.2, 0.2, 0.2], "Box", (0.9, 0.05, 0.6))},
        "player": {"skin": SKIN, "shirt": DEEP, "pants": DARK_CLOTH, "sleeve": DEEP, "hands": IRON,
                   "torsoExtras": [prim("Cross", "Box", [0.95, 0.9, 0.3], [0, 1.12, 0.17], [0.28, 0.08, 0.02])],
                   "headwear": [hat("Helm", "Cylinder", IRON, [0, 0.13, 0], [0.42, 0.2, 0.42]),
                                hat("Visor", "Box", [0.2, 0.2, 0.22], [0, 0.14, 0.2], [0.3, 0.05, 0.03])],
                   "rightHand": sword(STEEL, GOLD), "leftHand": shield(DEEP, GOLD, "Box", (0.85, 0.05, 0.6)),
                   "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerMelee.json", "range": 2.2, "enemySpeed": 2.5,
    },
    {   # 5: Industrial Age — smoking brick factories and railways on sooty ground; grenades.
        "name": "Industrial Age", "ground": [0.3, 0.27, 0.24], "sky": [0.55, 0.52, 0.5], "tiles": [industrial_factory, industrial_railway],
        "light": {"rotation": [40, -40, 0], "color": [1.0, 0.88, 0.74], "intensity": 0.9, "ambient": [0.44, 0.42, 0.4]},
        "grass": [industrial_grass_a, industrial_grass_b], "resource": [0.5, 0.68, 0.28], "pickable": grenades, "marker": [0.85, 1.0, 0.6],
        "enemy": {"skin": [0.7, 0.5, 0.3], "shirt": [0.72, 0.48, 0.25], "pants": [0.4, 0.3, 0.2], "sleeve": [0.45, 0.45, 0.48],
                  "hands": [0.45, 0.45, 0.48], "boots": [0.3, 0.3, 0.32], "torso": "Box", "torsoScale": [0.6, 0.7, 0.42],
                  "limb": "Cylinder", "headColor": [0.75, 0.5, 0.28], "headShape": "Box", "headScale": [0.4, 0.36, 0.36],
                  "eyes": [1.0, 0.25, 0.1], "eyesUnlit": True,
                  "torsoExtras": [prim("Boiler", "Cylinder", [0.45, 0.45, 0.48], [0, 1.1, -0.28], [0.3, 0.25, 0.3]),
                                  prim("Gauge", "Cylinder", [0.95, 0.9, 0.7], [0, 1.2, 0.22], [0.18, 0.01, 0.18], [90, 0, 0])],
                  "headwear": [hat("Antenna", "Cylinder", [0.3, 0.3, 0.3], [0, 0.35, 0], [0.03, 0.12, 0.03]),
                               hat("Bulb", "Sphere", [1.0, 0.3, 0.1], [0, 0.5, 0], [0.08, 0.08, 0.08])],
                  "rightHand": [prim("Claw", "Box", [0.35, 0.35, 0.38], [0, -0.75, 0.05], [0.18, 0.22, 0.1])]},
        "player": {"skin": SKIN, "shirt": HIVIS, "pants": HIVIS_LIGHT, "sleeve": HIVIS, "boots": HIVIS_LIGHT,
                   "torsoExtras": [prim("Belt", "Cylinder", [0.3, 0.22, 0.15], [0, 0.82, 0], [0.46, 0.04, 0.36])],
                   "headwear": [hat("Cap", "Cylinder", [0.2, 0.25, 0.4], [0, 0.22, -0.01], [0.42, 0.07, 0.42]),
                                hat("Peak", "Box", [0.16, 0.2, 0.32], [0, 0.2, 0.2], [0.3, 0.03, 0.14])],
                   "rightHand": rifle([0.35, 0.3, 0.28], WOOD), "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerGunfire.json", "range": 5.0, "enemySpeed": 2.5,
    },
    {   # 6: Modern Age — glass offices, streets and parks; ammunition.
        "name": "Modern Age", "ground": [0.58, 0.58, 0.56], "sky": [0.64, 0.76, 0.92], "tiles": [modern_offices, modern_street],
        "light": {"rotation": [55, -25, 0], "color": [1.0, 1.0, 0.98], "intensity": 1.05, "ambient": [0.46, 0.48, 0.54]},
        "grass": [modern_grass_a, modern_grass_b], "resource": [0.85, 0.72, 0.3], "pickable": ammunition, "marker": [0.7, 1.0, 0.7],
        "enemy": {"skin": [0.75, 0.58, 0.45], "shirt": [0.16, 0.16, 0.18], "pants": [0.2, 0.2, 0.22], "sleeve": [0.16, 0.16, 0.18],
                  "hands": [0.12, 0.12, 0.12], "boots": [0.1, 0.1, 0.1],
                  "torsoExtras": [prim("Vest", "Box", [0.3, 0.3, 0.3], [0, 1.12, 0], [0.56, 0.5, 0.4])],
                  "headwear": [hat("Helmet", "Sphere", [0.2, 0.2, 0.22], [0, 0.16, -0.01], [0.44, 0.32, 0.44]),
                               hat("Visor", "Box", [0.9, 0.1, 0.1], [0, 0.1, 0.18], [0.3, 0.08, 0.04])],
                  "rightHand": rifle([0.12, 0.12, 0.13], [0.15, 0.15, 0.16])[:1]},
        "player": {"skin": SKIN, "shirt": HIVIS, "pants": HIVIS_LIGHT, "sleeve": HIVIS, "boots": HIVIS_LIGHT,
                   "torsoExtras": [prim("Vest", "Box", HIVIS, [0, 1.12, 0], [0.56, 0.5, 0.4]),
                                   prim("Badge", "Box", [0.95, 0.95, 0.95], [0.12, 1.25, 0.21], [0.1, 0.06, 0.01])],
                   "headwear": [hat("Helmet", "Sphere", HERO_DARK, [0, 0.16, -0.01], [0.44, 0.32, 0.44]),
                                hat("Goggles", "Box", [0.3, 0.8, 1.0], [0, 0.18, 0.19], [0.3, 0.07, 0.04])],
                   "rightHand": rifle([0.2, 0.2, 0.22], [0.25, 0.25, 0.27]), "muzzlePath": "Model/Body/ArmR/Muzzle"},
        "controller": "anim/PlayerGunfire.json", "range": 5.0, "enemySpeed": 2.6,
    },
]
