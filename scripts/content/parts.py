"""Building blocks of the content: objects, primitives, the humanoid rig, tiles and the kinds' roots."""
import math


def r(v):
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    if isinstance(v, float):
        v = round(v, 3)
        return int(v) if v == int(v) else v
    return v


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, layer=None, active=None):
    node = {"name": name}
    if layer is not None:
        node["layer"] = layer
    if active is not None:
        node["active"] = active
    if pos is not None and list(pos) != [0, 0, 0]:
        node["position"] = r(list(pos))
    if rot is not None and list(rot) != [0, 0, 0]:
        node["rotation"] = r(list(rot))
    if scale is not None and list(scale) != [1, 1, 1]:
        node["scale"] = r(list(scale))
    if comps:
        node["components"] = comps
    if children:
        node["children"] = children
    return node


def renderer(shape, color, unlit=False):
    c = {"type": "MeshRenderer", "mesh": shape, "color": r(list(color))}
    if unlit:
        c["unlit"] = True
    return c


def prim(name, shape, color, pos=None, scale=None, rot=None, unlit=False, children=None, comps=None):
    return obj(name, pos, rot, scale, [renderer(shape, color, unlit)] + (comps or []), children)


def nav_block(name, pos, size, rot=None):
    """Invisible walk blocker for enemies and spawns: a tall NavBox so its top is never the nearest mesh."""
    return obj(name, pos, rot, None, [{"type": "NavBox", "center": [0, 3, 0], "size": r([size[0], 6, size[1]])}])


def ring(name, count, radius, make, y=0.0, start=0.0):
    """`count` objects made by make(i) placed evenly on a circle, each facing out."""
    out = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        child = make(i)
        child["name"] = f"{name}{i}"
        child["position"] = r([radius * math.sin(a), y + child.get("position", [0, 0, 0])[1], radius * math.cos(a)])
        child["rotation"] = r([child.get("rotation", [0, 0, 0])[0], math.degrees(a), child.get("rotation", [0, 0, 0])[2]])
        out.append(child)
    return out


# ----------------------------------------------------------------------------------------------- humanoid
# Paths the controllers animate, below the animator's object "Model": Body, Body/Head, Body/ArmL, Body/ArmR,
# Body/LegL, Body/LegR. The model faces +Z; arms hang from shoulder pivots, legs from hip pivots.

def humanoid(look):
    skin = look["skin"]
    shirt = look["shirt"]
    pants = look.get("pants", shirt)
    boots = look.get("boots", [0.25, 0.18, 0.12])
    torso_shape = look.get("torso", "Capsule")
    torso_scale = look.get("torsoScale", [0.52, 0.4, 0.34])

    def arm(side, x, held):
        sleeve = look.get("sleeve", shirt)
        hand = look.get("hands", skin)
        kids = [prim("Mesh", look.get("limb", "Capsule"), sleeve, [0, -0.3, 0], [0.15, 0.3, 0.15]),
                prim("Hand", "Sphere", hand, [0, -0.62, 0], [0.14, 0.14, 0.14])] + held
        return obj(side, [x, 1.38, 0], children=kids)

    def leg(side, x):
        return obj(side, [x, 0.72, 0], children=[
            prim("Mesh", look.get("limb", "Capsule"), pants, [0, -0.33, 0], [0.19, 0.33, 0.19]),
            prim("Foot", "Box", boots, [0, -0.68, 0.06], [0.18, 0.09, 0.28])])

    head_kids = [prim("Face", look.get("headShape", "Sphere"), look.get("headColor", skin), [0, 0.08, 0],
                      look.get("headScale", [0.38, 0.4, 0.38])),
                 prim("EyeL", "Sphere", look.get("eyes", [0.08, 0.08, 0.1]), [-0.08, 0.12, 0.17], [0.07, 0.07, 0.05],
                      unlit=look.get("eyesUnlit", False)),
                 prim("EyeR", "Sphere", look.get("eyes", [0.08, 0.08, 0.1]), [0.08, 0.12, 0.17], [0.07, 0.07, 0.05],
                      unlit=look.get("eyesUnlit", False))] + look.get("headwear", [])
    body_kids = [prim("Torso", torso_shape, shirt, [0, 1.08, 0], torso_scale)] + look.get("torsoExtras", []) + [
        obj("Head", [0, 1.56, 0], children=head_kids),
        arm("ArmL", -0.35, look.get("leftHand", [])),
        arm("ArmR", 0.35, look.get("rightHand", [])),
        leg("LegL", -0.14),
        leg("LegR", 0.14)]
    return obj("Body", children=body_kids)


def muzzle(pos):
    """The spark or muzzle flash a blow shows: a burst along the weapon's +Z, played by code only."""
    return obj("Muzzle", pos, comps=[{"type": "ParticleSystem", "settings": {
        "duration": 0.3, "looping": False, "playOnAwake": False, "emissionRate": 0,
        "bursts": [{"time": 0, "count": 24}], "startLifetime": 0.3, "startSpeed": 9, "startSize": 0.45,
        "startColor": [1, 0.95, 0.55, 1], "endColor": [1, 0.45, 0.1, 0], "coneAngle": 18, "maxParticles": 64}}])


def blob(radius):
    return {"type": "BlobShadow", "radius": radius, "opacity": 0.45, "groundHeight": 0.03, "fadeHeight": 3}


SILHOUETTE = [0.6, 0.85, 1.0, 0.6]  # the player seen through tree tops and buildings
RIM = 0.45  # the light rim that lifts enemies and resources off the ground
PLAYER_RIM = 0.25


def with_renderers(node, **fields):
    """Sets `fields` on every renderer of the tree under `node`: the silhouette a renderer shows through
    nearer surfaces, the strength of its rim light."""
    for comp in node.get("components", []):
        if comp["type"] == "MeshRenderer" and not comp.get("unlit"):
            comp.update(fields)
    for child in node.get("children", []):
        with_renderers(child, **fields)
    return node


def player(look, controller, attack_radius):
    return obj("Player", comps=[
        {"type": "PlayerView", "animator": "Model", "collider": "AttackRange", "collector": "Collector",
         "meshTransform": "Model", "shootEffect": look["muzzlePath"]},
        blob(0.55)], children=[
        obj("Model", comps=[{"type": "Animator", "controller": controller},
                            {"type": "PlayerEventReceiverView", "playerView": ""}],
            children=[with_renderers(humanoid(look), silhouette=SILHOUETTE, rim=PLAYER_RIM)]),
        obj("BodyCollider", layer="Player", comps=[
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]),
        # The attack range and the enemies' senses are both static, so they never touch each other:
        # the range meets the enemies' bodies only.
        obj("AttackRange", layer="PlayerAttack", comps=[
            {"type": "SphereCollider", "center": [0, 1, 0], "radius": attack_radius, "isTrigger": True,
             "isStatic": True}]),
        obj("Collector", layer="Collector", comps=[
            {"type": "SphereCollider", "center": [0, 0.6, 0], "radius": 0.9, "isTrigger": True}])])


def burst(count, lifetime, speed, size, colours, gravity=0.0, cone=180):
    """A one-shot effect played by code: asleep (switched off) until then and again once it is over."""
    return {"type": "ParticleSystem", "enabled": False, "settings": {
        "duration": 0.1, "looping": False, "playOnAwake": False, "emissionRate": 0, "sleepWhenDone": True,
        "bursts": [{"time": 0, "count": count}], "startLifetime": lifetime, "startSpeed": speed,
        "startSize": size[0], "endSize": size[1], "startColor": colours[0], "endColor": colours[1],
        "gravity": gravity, "coneAngle": cone, "maxParticles": count}}


def enemy(look, speed, controller):
    return obj("Enemy", layer="Enemy", comps=[
        {"type": "EnemyView", "navMeshAgent": "", "animator": "Model", "triggerCollider": "Sense",
         "bodyCollider": "", "mesh": "Model/Body/Torso", "flash": "", "sparks": "Sparks", "puff": "Puff"},
        # The blow's glow over the whole model.
        {"type": "TintFlash", "enabled": False, "color": [1, 0.96, 0.85], "seconds": 0.14, "strength": 0.75},
        {"type": "NavMeshAgent", "speed": speed, "angularSpeed": 540, "acceleration": 12, "stoppingDistance": 1.2},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
        blob(0.55)], children=[
        obj("Model", comps=[{"type": "Animator", "controller": controller}],
            children=[with_renderers(humanoid(look), rim=RIM)]),
        obj("Sense", layer="Enemy", comps=[
            {"type": "SphereCollider", "center": [0, 1, 0], "radius": 5, "isTrigger": True, "isStatic": True}]),
        obj("Sparks", [0, 1.1, 0], comps=[
            burst(14, 0.28, 5, [0.18, 0.04], [[1, 0.95, 0.6, 1], [1, 0.5, 0.1, 0]], gravity=6)]),
        obj("Puff", [0, 0.5, 0], comps=[
            burst(16, 0.7, 2.0, [0.8, 1.8], [[0.94, 0.92, 0.88, 0.9], [0.8, 0.78, 0.75, 0]], gravity=-0.8)])])


def pickable(name, ground, colour, model_children):
    marker = [g + (1 - g) * 0.35 for g in ground]
    return obj(name, layer="Pickable", comps=[
        {"type": "PickableView", "collider": "", "mesh": "Marker", "pop": "Pop"},
        {"type": "SphereCollider", "center": [0, 0.5, 0], "radius": 0.7, "isTrigger": True, "isStatic": True},
        blob(0.45)], children=[
        prim("Marker", "Cylinder", marker, [0, 0.012, 0], [0.85, 0.004, 0.85], unlit=True),
        with_renderers(obj("Model", children=model_children), rim=RIM),
        # The pickup's pop in the resource's colour: a swelling flash and a spray of bits.
        obj("Pop", [0, 0.5, 0], comps=[burst(1, 0.28, 0, [0.5, 1.8], [colour + [0.85], colour + [0]])], children=[
            obj("Bits", comps=[burst(14, 0.45, 3.5, [0.2, 0.06], [colour + [1], colour + [0]], gravity=7)])])])


def grass(name, children):
    # Spawning turns grass by -90 degrees about x; the model turns back so that its +Y is up again.
    return obj(name, comps=[{"type": "GrassView"}], children=[obj("Model", rot=[90, 0, 0], children=children)])


def tile(name, ground, models):
    return obj(name, comps=[
        {"type": "TileView", "mesh": "Ground", "tileColliders": ["Trigger"], "models": "Models"}], children=[
        obj("Ground", scale=[2, 1, 2], comps=[renderer("Plane", ground), {"type": "NavGround", "size": [10, 10]}]),
        # Inset from the tile's edges by more than the player's radius, so that the player leaves one
        # tile's trigger before entering the next and every return to a tile is an enter.
        obj("Trigger", [0, 1, 0], layer="Tile", comps=[
            {"type": "BoxCollider", "size": [19, 2, 19], "isTrigger": True, "isStatic": True}]),
        obj("Models", children=models)])


def backdrop(ground, sky):
    """What closes off the world around the camera: a wide plain just under the tiles and a low dome of sky,
    both inside the camera's far plane (150) and following the camera, so no screen shape and no angle of
    the intro shows the clear colour. The dome is mirrored so that its inside faces the camera."""
    return obj("Backdrop", comps=[{"type": "Backdrop"}], children=[
        prim("FarGround", "Plane", ground, [0, -0.05, 0], [30, 1, 30]),
        prim("Sky", "Sphere", sky, None, [-280, 150, 280], unlit=True)])


def environment(light, ground, sky):
    return obj("Environment", comps=[
        {"type": "EnvironmentView", "surface": ""},
        {"type": "NavMeshSurface", "settings": "config/navigation.json"}], children=[
        obj("Sun", rot=light["rotation"], comps=[
            {"type": "Light", "color": light["color"], "intensity": light["intensity"],
             "ambientColor": light["ambient"]}]),
        backdrop(ground, sky)])
