"""Writes object templates as JSON with one line per leaf object, so that hand edits stay easy."""
import json


def _compact(value):
    return json.dumps(value, separators=(", ", ": "))


def _node(node, indent):
    pad = " " * indent
    children = node.get("children")
    head = {k: v for k, v in node.items() if k not in ("components", "children")}
    comps = node.get("components", [])
    if not children:
        return pad + _compact(node)
    lines = [pad + "{"]
    for k, v in head.items():
        lines.append(pad + "  " + _compact(k) + ": " + _compact(v) + ",")
    if comps:
        lines.append(pad + '  "components": [')
        lines.append(",\n".join(pad + "    " + _compact(c) for c in comps))
        lines.append(pad + "  ],")
    lines.append(pad + '  "children": [')
    lines.append(",\n".join(_node(c, indent + 4) for c in children))
    lines.append(pad + "  ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def dumps(node):
    return _node(tidy(node), 0) + "\n"


def tidy(value):
    """Rounds floats to 3 decimals and writes whole ones as integers, all through a document."""
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value == int(value) else value
    return value


def dumps_width(value, indent=0, width=108):
    """Any JSON, each element on one line when it fits in `width`, else expanded."""
    pad = " " * indent
    one = _compact(value)
    if len(one) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return one
    inner = " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + dumps_width(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + _compact(k) + ": " + dumps_width(v, indent + 2, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"
