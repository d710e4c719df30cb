"""The full-body character (360 x 900 canvas) and the pieces every layer shares."""
from lib import capsule, circle, ellipse, mirror, path, save, shade, stroke, svg, sym

W, H = 360, 900
SKIN = '#fcdac6'
SKIN_SH = '#f4c4ad'   # soft shadow tone
SKIN_LIP = '#ec8e9c'
HAIR0 = '#8a5a44'

# Key points of the figure, shared by every layer.
EAR_L = (112, 160)          # ear lobe where earrings hang (the other side mirrors about x=180)
EYE_L, EYE_R, EYE_Y = 155, 205, 150
ELBOW_L = (112, 384)        # where the upper arm of body.svg ends and a hand layer goes on
HAND_L = (105, 512)         # centre of the relaxed hand, our left
HANDS_WAIST = (180, 432)    # where the two hands meet when holding a bouquet

def legs(skin=SKIN):
    leg = ('M137,468C134,540 145,610 149,664C152,720 157,790 159,842L175,842'
           'C176,790 178,720 178,664C179,612 183,545 183,490Z')
    knee = 'M152,662Q163,668 175,662'
    return [path(leg, skin), mirror(path(leg, skin)),
            stroke(knee, SKIN_SH, 2), mirror(stroke(knee, SKIN_SH, 2))]

def shoes(color='#f4a3bd'):
    foot = 'M158,834C149,846 139,861 145,870C151,878 176,878 179,867C181,857 177,843 175,834Z'
    bow = [ellipse(154, 850, 5, 3.5, shade(color, -0.15)), ellipse(166, 850, 5, 3.5, shade(color, -0.15)),
           circle(160, 850, 2.6, shade(color, -0.25))]
    one = [path(foot, color), path('M147,866C152,872 172,873 178,864', fill='none', stroke=shade(color, -0.2),
                                   stroke_width='2')] + bow
    return one + [mirror(one)]

def upper_arms(skin=SKIN):
    a = capsule(124, 268, 27, ELBOW_L[0], ELBOW_L[1], 21)
    return [path(a, skin), mirror(path(a, skin))]

def torso(skin=SKIN):
    d = sym((180, 250), [('L', (150, 250)), ('C', (134, 252), (122, 256), (118, 268)),
                         ('L', (138, 302)), ('C', (144, 332), (152, 360), (150, 380)),
                         ('C', (148, 410), (132, 440), (134, 470)), ('C', (134, 492), (150, 506), (180, 507))])
    return [path(d, skin)]

def neck(skin=SKIN):
    d = sym((180, 196), [('L', (166, 196)), ('L', (166, 238)), ('C', (166, 246), (160, 250), (148, 253)),
                         ('L', (180, 262))])
    return [path(d, skin), path('M166,222Q180,236 194,222L194,212L166,212Z', SKIN_SH, opacity='0.6')]

def head(skin=SKIN):
    ear = [ellipse(113, 148, 9, 14, skin), path('M112,140Q107,148 112,156', fill='none', stroke=SKIN_SH, stroke_width='2.5',
                                                stroke_linecap='round')]
    d = 'M180,64C222,64 246,96 246,140C246,178 222,212 180,214C138,212 114,178 114,140C114,96 138,64 180,64Z'
    return ear + [mirror(ear), path(d, skin)]

def slip(color='#fff4ee', trim='#f7cfdc'):
    d = sym((180, 294), [('L', (147, 294)), ('C', (150, 330), (156, 360), (154, 380)),
                         ('C', (152, 410), (136, 455), (131, 522)), ('C', (150, 528), (165, 529), (180, 529))])
    scal = ''.join(circle(134 + i * 11.5, 523 + (2 if 2 < i < 7 else 0), 5.5, trim) for i in range(9))
    top = stroke('M147,296Q163,286 180,300Q197,286 213,296', trim, 4)
    return [scal, path(d, color), top,
            path('M180,306l-5,-5a3.5,3.5 0 0 1 5,-4a3.5,3.5 0 0 1 5,4z', '#f49ab4')]

def face(kind='a'):
    it = []
    # brows
    if kind == 'a':
        b = stroke('M139,124Q152,116 166,122', '#a5705a', 3.2)
    else:
        b = stroke('M138,126Q151,114 167,120', '#5b3b2e', 3.8)
    it += [b, mirror(b)]
    # eyes
    iris = '#6d4b3b' if kind == 'a' else '#3f8a6e'
    for cx in (EYE_L, EYE_R):
        it.append(ellipse(cx, EYE_Y, 13, 15, '#ffffff'))
        it.append(circle(cx, EYE_Y + 2, 10.5, iris))
        it.append(circle(cx, EYE_Y + 2, 5.5, '#2a1c17'))
        it.append(circle(cx + 4, EYE_Y - 3, 3.6, '#ffffff'))
        it.append(circle(cx - 3.5, EYE_Y + 6, 1.7, '#ffffff'))
    lash = stroke('M141,146Q154,130 169,145', '#3a2621', 3.2)
    flick = stroke('M142,145L136,140', '#3a2621', 2.6)
    it += [lash, flick, mirror([lash, flick])]
    if kind == 'b':
        extra = [stroke('M144,139L139,133', '#3a2621', 2), stroke('M148,136L145,130', '#3a2621', 2)]
        it += extra + [mirror(extra)]
    # nose
    it.append(stroke('M177,170Q181,174 185,170', '#e0a08a', 2.6))
    # cheeks
    ck = ellipse(139, 177, 13, 7.5, '#f7a1b0', opacity='0.55')
    it += [ck, mirror(ck)]
    if kind == 'b':
        fr = ''.join(circle(x, y, 1.3, '#d99a80') for x, y in ((132, 168), (137, 171), (143, 168), (130, 174), (140, 175)))
        it += [fr, mirror(fr)]
    # mouth
    if kind == 'a':
        it.append(path('M166,185Q180,202 194,185Q180,191 166,185Z', '#e0667f'))
        it.append(path('M172,193Q180,198 188,193Q180,191 172,193Z', '#f59aab'))
    else:
        it.append(path('M164,184Q180,205 196,184Q180,189 164,184Z', '#d95874'))
        it.append(path('M168,186Q180,190 192,186L191,189Q180,192 169,189Z', '#ffffff'))
    return it

def body(kind='a'):
    items = legs() + shoes('#f4a3bd' if kind == 'a' else '#b9a7ea') + upper_arms() + torso()
    items += [path('M160,330Q180,342 200,330', fill='none', stroke=SKIN_SH, stroke_width='2')]
    items += slip(*(('#fff4ee', '#f7cfdc') if kind == 'a' else ('#f4f0ff', '#d6cbf4')))
    items += neck() + head() + face(kind)
    return svg(W, H, items)

# ---- lower arms and hands (the hand layers) -------------------------------------------------
def hand_relaxed_left():
    """Forearm from the elbow plus a relaxed hand, our left side."""
    fore = capsule(ELBOW_L[0], ELBOW_L[1], 21, 106, 488, 17)
    hx, hy = HAND_L
    palm = 'M97,490C95,505 95,522 100,532C104,538 112,537 114,530C117,520 116,502 114,490Z'
    thumb = 'M113,498C119,503 121,512 118,518C116,521 113,519 113,515Z'
    return [path(fore, SKIN), path(palm, SKIN), path(thumb, SKIN),
            stroke('M104,520L104,531', SKIN_SH, 1.6), stroke('M109,521L109,532', SKIN_SH, 1.6)]

def hand_grip_left():
    """The same forearm with the fingers closed round a handle at HAND_L."""
    fore = capsule(ELBOW_L[0], ELBOW_L[1], 21, 106, 488, 17)
    fist = 'M96,492C94,504 95,516 99,524C104,530 114,529 116,520C118,510 116,498 114,490Z'
    thumb = 'M112,496C119,499 122,507 118,513C115,516 111,512 111,508Z'
    return [path(fore, SKIN), path(fist, SKIN), path(thumb, SKIN),
            stroke('M98,507Q104,509 110,507', SKIN_SH, 1.6), stroke('M98,515Q104,517 110,515', SKIN_SH, 1.6)]

def hands_bouquet():
    fore = capsule(ELBOW_L[0], ELBOW_L[1], 21, 168, 428, 16)
    handl = 'M166,420C172,414 184,416 188,424C191,431 186,442 178,444C170,446 162,440 163,432Z'
    one = [path(fore, SKIN), path(handl, SKIN), stroke('M170,426Q176,431 184,430', SKIN_SH, 1.6)]
    return [mirror(one), path(fore, SKIN), path(handl, SKIN), stroke('M168,432Q175,437 183,436', SKIN_SH, 1.6)]

def arm_left_svg():
    return svg(W, H, hand_relaxed_left())

def arm_right_svg():
    return svg(W, H, [mirror(hand_relaxed_left())])

def hands_free_svg():
    h = hand_relaxed_left()
    return svg(W, H, h + [mirror(h)])

def hands_bouquet_svg():
    return svg(W, H, hands_bouquet())

def main():
    save('character/body', body('a'))
    save('character/body_b', body('b'))
    save('character/arm_left', arm_left_svg())
    save('character/arm_right', arm_right_svg())
    save('character/hands_free', hands_free_svg())
    save('character/hands_bouquet', hands_bouquet_svg())
