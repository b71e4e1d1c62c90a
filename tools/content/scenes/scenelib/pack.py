"""Texture pages: small layer pictures packed into larger images, with a page file listing where each
one lies (CR LF lines: the page image, then name,x,y,width,height per picture)."""

from PIL import Image

PAGE_SIZE = 1024
PADDING = 2


def pack(pictures):
    """pictures: list of (name, image). Returns a list of pages, each a list of (name, image, x, y).
    Shelf packing, tallest first; ties broken by name so that the result never varies."""
    order = sorted(pictures, key=lambda p: (-p[1].size[1], -p[1].size[0], p[0]))
    pages = []
    for name, img in order:
        w, h = img.size
        if w + 2 * PADDING > PAGE_SIZE or h + 2 * PADDING > PAGE_SIZE:
            raise ValueError(f"{name} is too large for a texture page")
        placed = False
        for page in pages:
            if _place(page, name, img):
                placed = True
                break
        if not placed:
            page = {"shelves": [], "items": []}
            _place(page, name, img)
            pages.append(page)
    return [page["items"] for page in pages]


def _place(page, name, img):
    w, h = img.size[0] + 2 * PADDING, img.size[1] + 2 * PADDING
    for shelf in page["shelves"]:
        if h <= shelf["h"] and shelf["x"] + w <= PAGE_SIZE:
            page["items"].append((name, img, shelf["x"] + PADDING, shelf["y"] + PADDING))
            shelf["x"] += w
            return True
    top = sum(s["h"] for s in page["shelves"])
    if top + h > PAGE_SIZE:
        return False
    page["shelves"].append({"y": top, "h": h, "x": w})
    page["items"].append((name, img, PADDING, top + PADDING))
    return True


def page_image(items):
    """The page picture, cropped to the height in use (rounded up to a multiple of 4)."""
    height = max(y + img.size[1] for _, img, _, y in items) + PADDING
    height = (height + 3) // 4 * 4
    page = Image.new("RGBA", (PAGE_SIZE, height), (0, 0, 0, 0))
    for _, img, x, y in items:
        page.paste(img, (x, y))
    return page


def page_text(image_path, items):
    lines = [image_path]
    for name, img, x, y in sorted(items, key=lambda i: i[0]):
        lines.append(f"{name},{x},{y},{img.size[0]},{img.size[1]}")
    return "".join(line + "\r\n" for line in lines)
