// Same screens as on the headless platform: every scripted session of
// every program (sesiones/<program>.txt) played in the page and on the
// headless platform, the 2,000 cells compared after every step, and the
// closing lines compared when the session leaves. Each program's start
// screen and a dialog are also saved as pictures (WEB_VISTAZO) to be
// looked at.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const c = require('./comun.cjs');

// arboles's clock (row 25, columns 2 to 9) runs on its own in the page.
const IGNORA = {arboles: new Set([2, 3, 4, 5, 6, 7, 8, 9].map((x) => x + ',25'))};

test('the page shows what the headless platform shows', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  const vistazo = process.env.WEB_VISTAZO;
  if (vistazo) fs.mkdirSync(vistazo, {recursive: true});
  try {
    for (const programa of ['colas', 'campos', 'arboles']) {
      for (const [nombre, pasos] of Object.entries(c.sesiones(programa))) {
        await t.test(`${programa}: ${nombre}`, async () => {
          const esperado = c.headless(programa, nombre);
          const p = await c.abre(b, url, programa);
          try {
            for (let i = 0; i <= pasos.length; ++i) {
              if (i > 0) await c.paso(p, pasos[i - 1]);
              const e = await c.estado(p);
              if (!e.viva) break;
              assert.ok(esperado.pasos[i], `the headless run has no step ${i}`);
              const d = c.diferencia(esperado.pasos[i], e.celdas, IGNORA[programa]);
              assert.strictEqual(d, '', `after step ${i} (${i ? pasos[i - 1] : 'start-up'}): ${d}`);
              if (vistazo && pasos[i - 1] === '# vistazo') break;
            }
            const e = await c.estado(p);
            assert.strictEqual(e.aviso, '', 'a fault was shown');
            if (esperado.despedida !== null) {
              assert.ok(!e.viva, 'the program was to leave');
              assert.strictEqual(e.despedida, esperado.despedida);
            }
            assert.deepStrictEqual(p.errores, []);
          } finally {
            await p.close();
          }
        });
      }
    }
    // Pictures of each start screen and of a dialog, as a person sees them.
    if (vistazo) {
      const dialogos = {colas: ['tecla F1'], campos: ['tecla F3'], arboles: ['tecla Alt+KeyC', 'tecla KeyC']};
      for (const programa of Object.keys(dialogos)) {
        const p = await c.abre(b, url, programa, {ancho: 1300, alto: 820});
        await p.screenshot({path: path.join(vistazo, programa + '.png')});
        for (const s of dialogos[programa]) await c.paso(p, s);
        await p.screenshot({path: path.join(vistazo, programa + '-dialogo.png')});
        await p.close();
      }
    }
  } finally {
    await b.close();
    srv.close();
  }
});
